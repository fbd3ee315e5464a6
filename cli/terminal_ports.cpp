// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "terminal_ports.h"

#include "card/time_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <thread>

namespace qtx::cli {

std::string UnitLabel(UnitButton button)
{
    switch (button) {
    case UnitButton::Control:
        return "Control";
    case UnitButton::Clear:
        return "Clear";
    case UnitButton::Start:
        return "Start";
    case UnitButton::Finish:
        // Leaves the switch for the return below, which so also gives a label to a value outside
        // the four cases.
        break;
    }
    return "Finish";
}

std::string TerminalUnitSetup::clockText() const
{
    return MsToTimeText(CurrentTimeOfDayMs(clock_));
}

void TerminalCountdown::countdownStarted(const std::string&, const std::string& unitTime)
{
    unitTime_ = unitTime;
    visible_ = true;
    showCount("3");
}

// The count past 0 only ends the countdown.
void TerminalCountdown::countdownAt(int seconds)
{
    if (seconds >= 0)
        showCount(std::to_string(seconds));
}

void TerminalCountdown::showCount(const std::string& text)
{
    // countdownStarted() has already shown 3, so a countdownAt(3) right after it prints nothing.
    if (text == lastCount_)
        return;
    lastCount_ = text;
    // The carriage return goes back over the last count, and the two spaces cover what a longer
    // one left: 9 written over 10 would otherwise read 90.
    if (terminal_)
        out_ << '\r' << QString::fromStdString(text) << "  " << Qt::flush;
    else
        out_ << QString::fromStdString(text) << Qt::endl;
}

void TerminalCountdown::countdownOver()
{
    visible_ = false;
    if (terminal_)
        out_ << Qt::endl;
}

void LoopTicker::start(std::chrono::milliseconds interval)
{
    due_ = std::chrono::steady_clock::now() + interval;
}

bool LoopTicker::waitForTick(const std::function<bool()>& ended)
{
    constexpr std::chrono::milliseconds Step{20};
    do {
        if (ended())
            return false;
        if (due_ && std::chrono::steady_clock::now() >= *due_) {
            // Cleared before returning, so one start() gives one tick and the caller has to call
            // start() again for the next.
            due_.reset();
            return true;
        }
        gate_.letEventsRun();
        // The events just run may have ended the wait or called stop(); with due_ cleared, the
        // pass sleeps one Step and the loop ends with false.
        if (ended())
            return false;
        const auto now = std::chrono::steady_clock::now();
        // Sleeps no longer than the tick is away: with 5 ms left it sleeps 5 ms, not 20.
        std::this_thread::sleep_for(due_ ? std::min<std::chrono::steady_clock::duration>(Step, *due_ - now)
                                         : Step);
    } while (due_);
    return false;
}

} // namespace qtx::cli
