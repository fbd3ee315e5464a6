// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/clock.h"
#include "units/countdown_monitor.h"

#include <string>

namespace qtx {

// What the clock tick needs from the main window.
class ClockUi {
public:
    virtual ~ClockUi() = default;

    // The clock's new text, HH:MM:SS, for a window that shows it.
    virtual void setClockText(const std::string& /*text*/) {}
};

// One tick of the main clock: renews the clock text and counts the monitor down
// to its unit time (reporting 0, and the end once the time has passed). Returns
// whether the count reached 0 on this tick: then the reader is to signal.
bool TickClock(ClockUi& ui, CountdownMonitorUi& monitor, const Clock& clock);

// Milliseconds from now until the next tick, which falls just after the next
// change of second.
int IntervalToNextSecond(const Clock& clock);

} // namespace qtx
