#include "program_window_set.h"

ProgramWindowSet::ProgramWindowSet(const qtx::FrontendServices& services) : main(monitor, punchList, services)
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
