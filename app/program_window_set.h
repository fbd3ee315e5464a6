#pragma once

#include "CountDown.h"
#include "STFform.h"
#include "Unit1.h"

#include "frontend/frontend_services.h"

// The program's three windows, built on the given services as the program runs
// them. While they live, the globals QTXst, SetUnitMonitor and Form1 point at them.
struct ProgramWindowSet {
    explicit ProgramWindowSet(const qtx::FrontendServices& services);
    ~ProgramWindowSet();
    ProgramWindowSet(const ProgramWindowSet&) = delete;
    ProgramWindowSet& operator=(const ProgramWindowSet&) = delete;

    TSetUnitMonitor monitor;
    TForm1 punchList;
    TQTXst main;
};
