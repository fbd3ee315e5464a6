// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <chrono>
#include <functional>
#include <map>

namespace qtx {

// Tells a click that starts an operation from the second click of a double-click.
// A click on a button within the double-click interval after the previous click on
// that same button is a repeat, even when the first click's operation has ended:
// the card would be formatted or programmed twice and a number skipped. A later,
// deliberate click is not. Each click counts, a repeated one too, so a quick run of
// clicks stays one operation.
class RepeatedClickFilter {
public:
    using Clock = std::chrono::steady_clock;
    // The monotonic time; tests set it.
    using Now = std::function<Clock::time_point()>;

    explicit RepeatedClickFilter(Now now = Clock::now);

    void setNow(Now now);
    // Notes a click on button; true when it repeats the previous click on it.
    bool isRepeat(const void* button, std::chrono::milliseconds interval);

private:
    Now now_;
    std::map<const void*, Clock::time_point> lastClicks_;
};

} // namespace qtx
