#pragma once

#include "reader/reader_session.h"
#include "system/clock.h"
#include "units/countdown_monitor.h"

#include <string>

namespace qtx {

// What the clock tick needs from the main window.
class ClockUi {
public:
    virtual ~ClockUi() = default;

    virtual void disableTimer() = 0;
    virtual void setTimerInterval(int ms) = 0;
    virtual void enableTimer() = 0;
    virtual void setClockText(const std::string& text) = 0;
    virtual void letEventsRun() = 0;
};

// One tick of the main timer: renews the clock text, counts the monitor down to
// its unit time (signalling at 0, hiding once the time has passed) and re-arms
// the timer to fire just after the next change of second.
void TickClock(ReaderSession& session, ClockUi& ui, CountdownMonitorUi& monitor, const Clock& clock);

// A new countdown takes the monitor over: the zero signal of the one it replaces,
// if that still waits for a reader operation to end, is dropped. Given now, it
// would come while the monitor counts down from 3 and look like the new cue.
void ReplaceCountdown(ReaderSession& session);

} // namespace qtx
