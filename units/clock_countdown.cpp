// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "units/clock_countdown.h"

#include "card/time_text.h"

#include <utility>

namespace qtx {

namespace {

// Whole seconds from now until target, both times of day. A difference of more
// than half a day either way lies across midnight, so a unit time of 00:00:02
// is 3 s away at 23:59:59 and one of 23:59:59 has passed at 00:00:01.
std::int32_t secondsUntil(std::int32_t target, std::int32_t now)
{
    std::int32_t difference = (target - now) % MsPerDay;
    if (difference > MsPerDay / 2)
        difference -= MsPerDay;
    else if (difference < -MsPerDay / 2)
        difference += MsPerDay;
    return difference / 1000;
}

} // namespace

void Countdown::start(UnitButton unit, std::string unitTime)
{
    unitTime_ = std::move(unitTime);
    running_ = true;
    events_.countdownStarted(unit, unitTime_);
}

bool Countdown::tick(std::int32_t nowMs)
{
    if (!running_)
        return false;
    const std::int32_t remaining = secondsUntil(TimeTextToMs(unitTime_), nowMs);
    events_.countdownAt(remaining);
    if (remaining == 0)
        events_.zeroReached();
    if (remaining < 0) {
        running_ = false;
        events_.countdownOver();
    }
    return remaining == 0;
}

bool TickClock(Countdown& countdown, const Clock& clock, const ShowClock& showClock)
{
    const std::int32_t now = CurrentTimeOfDayMs(clock);
    showClock(MsToTimeText(now));
    return countdown.tick(now);
}

// About 20 ms after the change of second.
int IntervalToNextSecond(const Clock& clock)
{
    return 1020 - clock.now().millisecond;
}

} // namespace qtx
