// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "simulated_desk.h"

#include "service/card_format.h"
#include "service/card_readout.h"
#include "settable_clock.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using PunchRows = std::vector<std::pair<std::string, std::string>>;

// Command byte and address byte of every report sent to the desk, in order; the
// signal shows as {0x03, 0x01}.
inline std::vector<std::pair<int, int>> CommandsSent()
{
    std::vector<std::pair<int, int>> sent;
    for (const desk::Report& report : desk::SimulatedDesk::instance().writtenReports())
        sent.emplace_back(report.at(3), report.at(4));
    return sent;
}

inline constexpr std::pair<int, int> SignalSent{0x03, 0x01};

// The exchanges of a format: write, then read back, each cell in turn.
inline std::vector<std::pair<int, int>> FormatCommands(int lastCell = 0x7F)
{
    std::vector<std::pair<int, int>> sent;
    for (int address = 0; address <= lastCell; ++address) {
        sent.emplace_back(0x02, address);
        sent.emplace_back(0x01, address);
    }
    return sent;
}
