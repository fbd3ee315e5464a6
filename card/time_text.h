// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/clock.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qtx {

inline constexpr std::int32_t MsPerDay = 86400000;

// HH:MM:SS for a time of day in milliseconds. Negative values are brought into the
// day first; values of a day or more keep their full hours (86400000 is 24:00:00).
std::string MsToTimeText(std::int32_t ms);

// Milliseconds of an HH:MM:SS text; 0 for a text shorter than eight characters.
// A character that is not a digit counts 0, and the ranges are not checked.
std::int32_t TimeTextToMs(std::string_view text);

// The local time of day in whole seconds, as milliseconds since midnight.
std::int32_t CurrentTimeOfDayMs(const Clock& clock);

// prefix + HH:MM:SS without its two colons: the eight digits of a time cell.
std::string CardTimeDigits(std::string_view prefix, std::string_view timeText);

} // namespace qtx
