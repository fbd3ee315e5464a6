// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>

namespace qtx {

// The countdown monitor, as the unit setup starts a countdown on it and the clock
// counts it down. It keeps the unit time of the countdown it shows.
class CountdownMonitorUi {
public:
    virtual ~CountdownMonitorUi() = default;

    // A countdown to unitTime began for the unit named; it stands at 3.
    virtual void countdownStarted(const std::string& unitName, const std::string& unitTime) = 0;
    // The seconds left until the unit time, negative once it has passed.
    virtual void countdownAt(int seconds) = 0;
    // The count has reached 0: the unit time is now.
    virtual void zeroReached() {}
    // The unit time has passed: the countdown is over.
    virtual void countdownOver() = 0;

    // The unit time of the countdown shown.
    virtual std::string unitTimeText() const = 0;
    // Whether a countdown is shown.
    virtual bool monitorVisible() const = 0;
};

} // namespace qtx
