// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "gate/gated_operations.h"

#include "reader/reader_device.h"
#include "reader/reader_presence.h"

#include <string>

namespace qtx {

namespace {

// Marks the zero signal while it waits behind a reader operation.
constexpr std::string_view ZeroSignalTag = "countdown zero signal";

constexpr std::chrono::milliseconds PollInterval{PermanentReader::IntervalMs};

// The signal waits for the reader lock as a click does, and follows a reader
// operation in progress, which keeps its reader.
constexpr RunPolicy ZeroSignal{.whenBusy = WhenBusy::Queue, .readerLock = ReaderLockUse::Wait};
// The idle check never interrupts a reader operation.
constexpr RunPolicy IdleCheck{.whenBusy = WhenBusy::Drop, .readerLock = ReaderLockUse::Wait};
constexpr RunPolicy IdleCheckIfFree{.whenBusy = WhenBusy::Drop, .readerLock = ReaderLockUse::TryOnce};
// A poll skipped for a running operation is tried again at the next tick.
constexpr RunPolicy Poll{.whenBusy = WhenBusy::Drop, .readerLock = ReaderLockUse::Wait};

} // namespace

void RunClockTick(OperationGate& gate, Ticker& ticker, Countdown& countdown, const Clock& clock,
                  const ShowClock& showClock)
{
    ticker.stop();
    if (TickClock(countdown, clock, showClock)) {
        ReaderConnection& connection = gate.connection();
        gate.run([&connection] { SignalReader(connection); }, ZeroSignal, std::string(ZeroSignalTag));
    }
    gate.letEventsRun();
    ticker.start(std::chrono::milliseconds(IntervalToNextSecond(clock)));
}

OperationOutcome SetUpUnitReplacingCountdown(OperationGate& gate, UnitButton unit, int controlCode,
                                             std::string_view clockText, Countdown& countdown)
{
    const OperationOutcome outcome = SetUpUnit(gate.connection(), unit, controlCode, clockText, countdown);
    if (outcome == OperationOutcome::Done)
        gate.dropQueued(ZeroSignalTag);
    return outcome;
}

bool CheckReaderStatus(OperationGate& gate)
{
    ReaderConnection& connection = gate.connection();
    return gate.run([&connection] { connection.readerStatus.note(LookForReader()); }, IdleCheck) ==
           RunOutcome::Ran;
}

bool CheckReaderStatusIfFree(OperationGate& gate)
{
    ReaderConnection& connection = gate.connection();
    return gate.run([&connection] { connection.readerStatus.note(LookForReader()); }, IdleCheckIfFree) ==
           RunOutcome::Ran;
}

PermanentReaderRun::PermanentReaderRun(PermanentReader& reader, OperationGate& gate, Ticker& ticker)
    : reader_(reader), gate_(gate), ticker_(ticker)
{}

void PermanentReaderRun::startOrStop()
{
    reader_.startOrStop();
    if (reader_.polling())
        return; // the end of the poll asks for the next tick, or not
    if (reader_.running())
        ticker_.start(PollInterval);
    else
        ticker_.stop();
}

void PermanentReaderRun::tick()
{
    if (!reader_.running()) {
        ticker_.stop(); // a tick that was on its way when the reader stopped
        return;
    }
    if (reader_.polling() || reader_.paused())
        return; // the running poll, or resume, asks for the next tick
    switch (gate_.run([this] { poll(); }, Poll)) {
    case RunOutcome::Ran:
        noteBusyElsewhere(false);
        break;
    case RunOutcome::ReaderBusyElsewhere:
        noteBusyElsewhere(true);
        ticker_.start(PollInterval);
        break;
    case RunOutcome::OperationRunning:
    case RunOutcome::Queued:
        ticker_.start(PollInterval);
        break;
    }
}

void PermanentReaderRun::noteBusyElsewhere(bool busy)
{
    if (!busy && !busyElsewhere_)
        return;
    busyElsewhere_ = busy;
    if (busyListener_)
        busyListener_(busy);
}

void PermanentReaderRun::pause()
{
    reader_.pause();
}

void PermanentReaderRun::resume()
{
    reader_.resume();
    if (reader_.running() && !reader_.polling())
        ticker_.start(PollInterval);
}

void PermanentReaderRun::poll()
{
    // Whatever way the poll ends, the next tick comes a full interval later, as
    // long as the reader runs.
    struct NextTick {
        PermanentReaderRun& run;
        ~NextTick()
        {
            if (run.reader_.running())
                run.ticker_.start(PollInterval);
            else
                run.ticker_.stop();
        }
    } next{*this};
    ticker_.stop();
    reader_.poll();
}

} // namespace qtx
