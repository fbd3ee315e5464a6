// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "units/unit_setup.h"

#include <cstdint>
#include <string>

namespace qtx {

// What a countdown to a unit time tells whoever shows it.
class CountdownEvents {
public:
    virtual ~CountdownEvents() = default;

    // A countdown to unitTime began for the unit; it stands at 3.
    virtual void countdownStarted(UnitButton unit, const std::string& unitTime) = 0;
    // The seconds left until the unit time, negative once it has passed.
    virtual void countdownAt(int seconds) = 0;
    // The count has reached 0: the unit time is now.
    virtual void zeroReached() {}
    // The unit time has passed: the countdown is over.
    virtual void countdownOver() = 0;
};

// The countdown to the unit time of the last setup card, which the clock's ticks
// count down. A new one replaces the one running.
class Countdown {
public:
    explicit Countdown(CountdownEvents& events) : events_(events) {}

    void start(UnitButton unit, std::string unitTime);
    bool running() const { return running_; }
    const std::string& unitTime() const { return unitTime_; }

    // Counts down to the unit time at nowMs, a time of day: tells the seconds left,
    // 0, and the end once the time has passed. Returns whether the count reached
    // 0 on this tick: then the reader is to signal.
    bool tick(std::int32_t nowMs);

private:
    CountdownEvents& events_;
    std::string unitTime_;
    bool running_ = false;
};

} // namespace qtx
