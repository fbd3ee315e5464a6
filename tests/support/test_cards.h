// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "simulated_desk.h"

#include <initializer_list>
#include <string>
#include <utility>

// The cards the window tests put on the simulated desk.

// A card with the given cells (number, eight hex digits); the others as a blank card's.
inline desk::Card CardWithCells(std::initializer_list<std::pair<int, std::string>> cells)
{
    desk::Card card;
    for (const auto& [cell, value] : cells)
        card.setCell(cell, value);
    return card;
}

// No number; two punches: control 31 at 09:30:12 and the finish at 09:34:15.
inline desk::Card TwoPunchCard()
{
    return CardWithCells({{0x04, "07000000"}, {0x05, "1F093012"}, {0x07, "F0093415"}});
}

// Card 1234: the start at 10:00:00 and control 31 at 10:05:12.
inline desk::Card NumberedCard()
{
    return CardWithCells({{0x03, "2206ABCD"}, {0x04, "06000000"}, {0x05, "F1100000"}, {0x06, "1F100512"}});
}

// Card 1234 as NumberedCard, and the finish at 10:15:30.
inline desk::Card PunchedCard()
{
    return CardWithCells(
        {{0x03, "2206ABCD"}, {0x04, "07000000"}, {0x05, "F1100000"}, {0x06, "1F100512"}, {0x07, "F0101530"}});
}
