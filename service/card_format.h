// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/operation_outcome.h"
#include "reader/reader_connection.h"
#include "system/clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qtx {

// The largest number FCnum takes: a card number is a signed 32-bit integer.
inline constexpr std::int32_t HighestCardNumber = 2147483647;

// Writes the blank image, numbered cardNumber and stamped with the time of the
// call, into all 128 cells of the card on the reader, reading each cell back.
// Only a card verified to the last cell makes the reader signal. Does nothing
// when no reader is attached. Done: the card is formatted.
OperationOutcome FormatCard(ReaderConnection& connection, std::int32_t cardNumber, const Clock& clock);

// The number of a card field's text, for the card to format: 0 for a text that is
// not a number.
std::int32_t CardNumberOfText(std::string_view text);

// The number after a formatted card's, as the field's text; none past
// HighestCardNumber, where the field would hold a number it refuses and the next
// card would be numbered 0.
std::optional<std::string> NextCardNumber(std::string_view text);

} // namespace qtx
