// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/clock.h"
#include "units/countdown.h"

#include <functional>
#include <string>

namespace qtx {

// The clock's new text, HH:MM:SS, for whoever shows it.
using ShowClock = std::function<void(const std::string& clockText)>;

// One tick of the main clock: shows the clock's new text, then counts the
// countdown down. Returns whether the count reached 0 on this tick: then the
// reader is to signal.
bool TickClock(Countdown& countdown, const Clock& clock, const ShowClock& showClock);

// Milliseconds from now until the next tick, which falls just after the next
// change of second.
int IntervalToNextSecond(const Clock& clock);

} // namespace qtx
