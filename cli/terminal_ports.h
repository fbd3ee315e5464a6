#pragma once

#include "service/card_format.h"
#include "service/card_readout.h"
#include "units/clock_countdown.h"
#include "units/unit_setup.h"

#include <QTextStream>

#include <array>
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
    void selectAndFocusCardNumber() override {}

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
    void showPunchList() override {}

private:
    std::vector<std::array<std::string, PunchListColumns>> rows_;
};

class TerminalUnitSetup : public UnitSetupUi {
public:
    TerminalUnitSetup(std::string clockText, std::string controlNumber)
        : clock_(std::move(clockText)), controlNumber_(std::move(controlNumber))
    {}
    std::string clockText() const override { return clock_; }
    std::string controlNumberText() const override { return controlNumber_; }
    void setControlNumberText(const std::string&) override {}
    std::string buttonCaption(UnitButton button) const override;
    bool incrementChecked() const override { return false; }
    int unitGroupWidth() const override { return 0; }
    int unitGroupHeight() const override { return 0; }
    void selectAllControlNumberAndFocus() override {}

private:
    std::string clock_;
    std::string controlNumber_;
};

// The countdown monitor as lines of the count: on a terminal one line that each
// count overwrites, elsewhere one line a count.
class TerminalCountdown : public CountdownMonitorUi, public ClockUi {
public:
    TerminalCountdown(QTextStream& out, bool outIsTerminal) : out_(out), terminal_(outIsTerminal) {}

    void setUnitNameText(const std::string&) override {}
    void setUnitTimeText(const std::string& text) override { unitTime_ = text; }
    std::string unitTimeText() const override { return unitTime_; }
    void setCountText(const std::string& text) override;
    void setCountColour(CountColour) override {}
    void applyLayout(const MonitorLayout&) override {}
    void showMonitor() override { visible_ = true; }
    void hideMonitor() override;
    bool monitorVisible() const override { return visible_; }

    void disableTimer() override {}
    void setTimerInterval(int ms) override { intervalMs_ = ms; }
    void enableTimer() override {}
    void setClockText(const std::string&) override {}
    void letEventsRun() override;

    int intervalMs() const { return intervalMs_; }

private:
    QTextStream& out_;
    bool terminal_;
    std::string unitTime_;
    std::string lastCount_;
    bool visible_ = false;
    int intervalMs_ = 0;
};

} // namespace qtx::cli
