// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "simulated_desk.h"

#include "card/card_memory.h"
#include "text/hex_text.h"

namespace qtx::bench {

// A card punched in every cell from 05 to 7F: LastPunchCell 7F, 123 punches.
inline desk::Card FullCard()
{
    desk::Card card;
    card.setCell(CardNumberCell, CardNumberCellText(1234));
    card.setCell(CardKindCell, "7F000000");
    for (int address = FirstPunchCell; address <= LastCellAddress; ++address)
        card.setCell(address, HexByte(address) + "093012");
    return card;
}

} // namespace qtx::bench
