// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "gate/operation_gate.h"
#include "gate/ticker.h"
#include "service/card_format.h"
#include "service/card_readout.h"
#include "system/clock.h"
#include "units/clock_countdown.h"
#include "units/unit_setup.h"

#include <QTextStream>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qtx::cli {

// The operations' window interfaces as a terminal has them: the values come from
// the command line, and what a window would show goes to the output or nowhere.

class TerminalFormatCard : public FormatCardUi {
public:
    explicit TerminalFormatCard(std::string number) : number_(std::move(number)) {}
    std::string cardNumberText() const override { return number_; }
    void setCardNumberText(const std::string& text) override { number_ = text; }
    bool incrementChecked() const override { return false; }

private:
    std::string number_;
};

class TerminalPunchList : public PunchListUi {
public:
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    void setRowCount(int rows) override { rows_.resize(static_cast<std::size_t>(rows)); }
    std::string cellText(int column, int row) const override { return rows_.at(row).at(column); }
    void setCellText(int column, int row, const std::string& text) override
    {
        rows_.at(row).at(column) = text;
    }

private:
    std::vector<std::array<std::string, PunchListColumns>> rows_;
};

// The clock is read when the setup asks for it: once it has the reader, after any
// wait for another program, so that the wait does not come off the countdown.
class TerminalUnitSetup : public UnitSetupUi {
public:
    TerminalUnitSetup(const Clock& clock, std::string controlNumber)
        : clock_(clock), controlNumber_(std::move(controlNumber))
    {}
    std::string clockText() const override;
    std::string controlNumberText() const override { return controlNumber_; }
    void setControlNumberText(const std::string& text) override { controlNumber_ = text; }
    bool incrementChecked() const override { return false; }

private:
    const Clock& clock_;
    std::string controlNumber_;
};

// What the unit of a setup is called.
std::string UnitLabel(UnitButton button);

// The countdown monitor as lines of the count: on a terminal one line that each
// count overwrites, elsewhere one line a count.
class TerminalCountdown : public CountdownMonitorUi, public ClockUi {
public:
    TerminalCountdown(QTextStream& out, bool outIsTerminal) : out_(out), terminal_(outIsTerminal) {}

    void countdownStarted(const std::string& unitName, const std::string& unitTime) override;
    void countdownAt(int seconds) override;
    void zeroReached() override { zeroReached_ = true; }
    void countdownOver() override;
    std::string unitTimeText() const override { return unitTime_; }
    bool monitorVisible() const override { return visible_; }
    // Whether the count reached 0, where the reader signals.
    bool reachedZero() const { return zeroReached_; }

private:
    void showCount(const std::string& text);

    QTextStream& out_;
    bool terminal_;
    std::string unitTime_;
    std::string lastCount_;
    bool visible_ = false;
    bool zeroReached_ = false;
};

// The command line's ticker: a loop that waits for the next tick, letting the
// events run meanwhile.
class LoopTicker : public Ticker {
public:
    explicit LoopTicker(OperationGate& gate) : gate_(gate) {}

    void start(std::chrono::milliseconds interval) override;
    void stop() override { due_.reset(); }

    // Waits for the tick asked for last. False when ended() turns true first, or
    // when no tick is asked for (after one pass of the events).
    bool waitForTick(const std::function<bool()>& ended);

private:
    OperationGate& gate_;
    std::optional<std::chrono::steady_clock::time_point> due_;
};

} // namespace qtx::cli
