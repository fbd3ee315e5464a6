// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "units/countdown.h"

#include <QString>
#include <QTextStream>

#include <string>

namespace qtx::cli {

// The countdown as lines of the count: on a terminal one line that each count
// overwrites, elsewhere one line a count.
class TerminalCountdown : public CountdownEvents {
public:
    TerminalCountdown(QTextStream& out, bool outIsTerminal) : out_(out), terminal_(outIsTerminal) {}

    void countdownStarted(UnitButton unit, const std::string& unitTime) override;
    void countdownAt(int seconds) override;
    void zeroReached() override { zeroReached_ = true; }
    void countdownOver() override;
    // Whether the count reached 0, where the reader signals.
    bool reachedZero() const { return zeroReached_; }

private:
    void showCount(const std::string& text);

    QTextStream& out_;
    bool terminal_;
    std::string lastCount_;
    bool zeroReached_ = false;
};

} // namespace qtx::cli
