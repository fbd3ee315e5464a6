// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "gate/gated_operations.h"

#include "reader/connection.h"
#include "reader/reader_presence.h"

#include <string>

namespace qtx {

namespace {

// Marks the zero signal while it waits behind a reader operation.
constexpr std::string_view ZeroSignalTag = "countdown zero signal";

constexpr std::chrono::milliseconds PollInterval{PermanentReader::IntervalMs};

} // namespace

void RunClockTick(OperationGate& gate, Ticker& ticker, ClockUi& ui, CountdownMonitorUi& monitor,
                  const Clock& clock)
{
    ticker.stop();
    if (TickClock(ui, monitor, clock)) {
        // A reader operation in progress keeps its reader; the signal follows it.
        ReaderConnection& connection = gate.connection();
        gate.runOrQueue([&connection] { SignalReader(connection); }, std::string(ZeroSignalTag));
    }
    gate.letEventsRun();
    ticker.start(std::chrono::milliseconds(IntervalToNextSecond(clock)));
}

OperationOutcome SetUpUnitReplacingCountdown(OperationGate& gate, UnitSetupUi& ui,
                                             CountdownMonitorUi& monitor, UnitButton sender,
                                             std::string_view unitLabel)
{
    const OperationOutcome outcome = SetUpUnit(gate.connection(), ui, monitor, sender, unitLabel);
    if (outcome == OperationOutcome::Done)
        gate.dropQueued(ZeroSignalTag);
    return outcome;
}

bool CheckReaderStatus(OperationGate& gate)
{
    ReaderConnection& connection = gate.connection();
    return gate.runIfIdle([&connection] { connection.readerStatus.note(LookForReader()); });
}

bool CheckReaderStatusIfFree(OperationGate& gate)
{
    ReaderConnection& connection = gate.connection();
    return gate.runIfIdleAndFree([&connection] { connection.readerStatus.note(LookForReader()); });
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
    switch (gate_.runIfIdleWithOutcome([this] { poll(); })) {
    case RunOutcome::Ran:
        noteBusyElsewhere(false);
        break;
    case RunOutcome::ReaderBusyElsewhere:
        noteBusyElsewhere(true);
        ticker_.start(PollInterval);
        break;
    case RunOutcome::OperationRunning:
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
