#include "program_windows.h"

ProgramWindows::ProgramWindows(const qtx::FrontendServices& services) : main(monitor, punchList, services)
{
    QTXst = &main;
    SetUnitMonitor = &monitor;
    Form1 = &punchList;
}

ProgramWindows::~ProgramWindows()
{
    // Nothing may reach a window through them once it is gone.
    QTXst = nullptr;
    SetUnitMonitor = nullptr;
    Form1 = nullptr;
}
