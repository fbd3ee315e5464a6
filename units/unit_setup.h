// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/operation_outcome.h"
#include "reader/reader_connection.h"
#include "text/named_values.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qtx {

// The unit a setup card programs: a control, or a clear, start or finish unit.
enum class UnitButton { Control, Clear, Start, Finish };

inline constexpr std::array<NamedValue<UnitButton>, 4> UnitNames{{
    {"control", UnitButton::Control},
    {"clear", UnitButton::Clear},
    {"start", UnitButton::Start},
    {"finish", UnitButton::Finish},
}};

class Countdown;

inline constexpr int HighestControlNumber = 255;

// The unit code for a typed control number: 1 for a text that is not a whole
// number, none for a number that does not fit the code byte.
std::optional<int> ControlCodeOf(std::string_view controlNumberText);

// The control number after a successful Control setup, or none when it cannot
// step on within 0..255. A text that is not a whole number counts as 0.
std::optional<std::string> NextControlNumber(std::string_view controlNumberText);

// Writes and verifies a setup card for the unit, a control with controlCode (the
// others take their own code), with a unit time 4 s past clockText (HH:MM:SS),
// and starts the countdown to it. Done means the card is written: the reader
// signals at the countdown's zero.
OperationOutcome SetUpUnit(ReaderConnection& connection, UnitButton unit, int controlCode,
                           std::string_view clockText, Countdown& countdown);

} // namespace qtx
