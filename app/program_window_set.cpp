// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "program_window_set.h"

namespace qtx {

// The main window only keeps references to the other two, which are built after it.
ProgramWindowSet::ProgramWindowSet(const FrontendServices& services)
    : main(monitor, punchList, services), monitor(&main), punchList(&main)
{
    QTXst = &main;
    SetUnitMonitor = &monitor;
    Form1 = &punchList;
}

ProgramWindowSet::~ProgramWindowSet()
{
    // Nothing may reach a window through them once it is gone.
    QTXst = nullptr;
    SetUnitMonitor = nullptr;
    Form1 = nullptr;
}

} // namespace qtx
