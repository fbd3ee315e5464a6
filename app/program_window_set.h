// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "CountDown.h"
#include "STFform.h"
#include "Unit1.h"

#include "frontend/frontend_services.h"

namespace qtx {

// The program's three windows, built on the given services as the program runs
// them. While they live, the globals QTXst, SetUnitMonitor and Form1 point at them.
// The main window owns the other two in the window system's sense (they stay above
// it, minimise with it and have no taskbar entry), not in memory: the set destroys
// them, and before the main window, as they are declared after it.
struct ProgramWindowSet {
    explicit ProgramWindowSet(const FrontendServices& services);
    ~ProgramWindowSet();
    ProgramWindowSet(const ProgramWindowSet&) = delete;
    ProgramWindowSet& operator=(const ProgramWindowSet&) = delete;

    TQTXst main;
    TSetUnitMonitor monitor;
    TForm1 punchList;
};

} // namespace qtx
