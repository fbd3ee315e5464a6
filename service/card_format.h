// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/operation_outcome.h"
#include "reader/reader_connection.h"
#include "system/clock.h"

#include <cstdint>
#include <string>

namespace qtx {

// What Format Card reads from the main window, and the number it moves on.
class FormatCardUi {
public:
    virtual ~FormatCardUi() = default;

    // Text of FCnum, the number of the card to format.
    virtual std::string cardNumberText() const = 0;
    // Replaces the text of FCnum.
    virtual void setCardNumberText(const std::string& text) = 0;
    // Whether FCinc ("Increment") is checked.
    virtual bool incrementChecked() const = 0;
};

// The largest number FCnum takes: a card number is a signed 32-bit integer.
inline constexpr std::int32_t HighestCardNumber = 2147483647;

// Writes the blank image, numbered from FCnum and stamped with the time of the
// click, into all 128 cells of the card on the reader, reading each cell back.
// Only a card verified to the last cell makes the reader signal and, with FCinc
// checked, moves FCnum on by one, up to HighestCardNumber. Does nothing when no
// reader is attached. Done: the card is formatted.
OperationOutcome FormatCard(ReaderConnection& session, FormatCardUi& ui, const Clock& clock);

} // namespace qtx
