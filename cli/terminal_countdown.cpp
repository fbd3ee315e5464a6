// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "terminal_countdown.h"

namespace qtx::cli {

void TerminalCountdown::countdownStarted(UnitButton, const std::string&)
{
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
    if (text == lastCount_)
        return;
    lastCount_ = text;
    if (terminal_)
        out_ << '\r' << QString::fromStdString(text) << "  " << Qt::flush;
    else
        out_ << QString::fromStdString(text) << Qt::endl;
}

void TerminalCountdown::countdownOver()
{
    if (terminal_)
        out_ << Qt::endl;
}

} // namespace qtx::cli
