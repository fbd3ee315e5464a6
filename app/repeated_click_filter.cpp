// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "repeated_click_filter.h"

#include <utility>

namespace qtx {

// Keeps the time of the last click for each button, by address, and measures the next one against
// it.
RepeatedClickFilter::RepeatedClickFilter(Now now) : now_(std::move(now)) {}

void RepeatedClickFilter::setNow(Now now)
{
    now_ = std::move(now);
}

bool RepeatedClickFilter::isRepeat(const void* button, std::chrono::milliseconds interval)
{
    const Clock::time_point now = now_();
    const auto last = lastClicks_.find(button);
    // The limit itself is outside: with an interval of 500 ms, a click after 499 ms repeats, one
    // after 500 ms does not.
    const bool repeat = last != lastClicks_.end() && now - last->second < interval;
    lastClicks_[button] = now;
    return repeat;
}

} // namespace qtx
