// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/clock.h"
#include "units/countdown.h"

#include <string>

namespace qtx {

// One tick of the main clock: the clock's new text, HH:MM:SS, and whether the
// countdown reached 0 on this tick (then the reader is to signal).
struct ClockTick {
    std::string clockText;
    bool zeroReached = false;
};
ClockTick TickClock(Countdown& countdown, const Clock& clock);

// Milliseconds from now until the next tick, which falls just after the next
// change of second.
int IntervalToNextSecond(const Clock& clock);

} // namespace qtx
