// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "gate/operation_gate.h"
#include "gate/ticker.h"
#include "reader/operation_outcome.h"
#include "service/permanent_reader.h"
#include "system/clock.h"
#include "units/clock_countdown.h"
#include "units/countdown.h"
#include "units/unit_setup.h"

#include <functional>
#include <string_view>

namespace qtx {

// The operations that the front ends run through the gate, each with the part
// that only the gate can decide: what waits for a running operation, what is
// dropped, and when the next tick comes.

// One tick of the main clock: the clock text and the countdown. The reader's
// signal at the countdown's zero waits for a running reader operation to end.
// The next tick comes just after the next change of second.
void RunClockTick(OperationGate& gate, Ticker& ticker, Countdown& countdown, const Clock& clock,
                  const ShowClock& showClock);

// SetUpUnit on the gate's connection. A new countdown takes the one running over:
// the zero signal of the one it replaces, if that still waits for a reader
// operation to end, is dropped. Given now, it would come while the new countdown
// stands at 3 and look like the new cue.
OperationOutcome SetUpUnitReplacingCountdown(OperationGate& gate, UnitButton unit, int controlCode,
                                             std::string_view clockText, Countdown& countdown);

// The idle check: looks for the reader and notes what it found on the
// connection, unless a reader operation runs, which is never interrupted.
// Returns whether it looked.
bool CheckReaderStatus(OperationGate& gate);
// The same for a window that is idle: skipped at once, not waited for, while
// another program holds the reader lock.
bool CheckReaderStatusIfFree(OperationGate& gate);

// The permanent reader on a ticker: one poll a tick while it runs, each a full
// interval after the last one ended.
class PermanentReaderRun {
public:
    PermanentReaderRun(PermanentReader& reader, OperationGate& gate, Ticker& ticker);

    // Told at every tick whose poll could not run for another program that kept
    // the reader lock past the wait (true), and once at the first poll that runs
    // after such ticks (false). The reader keeps trying at every tick.
    using BusyListener = std::function<void(bool busyElsewhere)>;
    void setBusyListener(BusyListener listener) { busyListener_ = std::move(listener); }

    // Start or stop. Within a poll, the poll's end decides the next tick.
    void startOrStop();
    // One tick. Skipped, with the next tick asked for, while another reader
    // operation runs.
    void tick();
    void pause();
    // A running reader's next tick comes an interval from now.
    void resume();

private:
    void poll();
    void noteBusyElsewhere(bool busy);

    PermanentReader& reader_;
    OperationGate& gate_;
    Ticker& ticker_;
    BusyListener busyListener_;
    bool busyElsewhere_ = false;
};

} // namespace qtx
