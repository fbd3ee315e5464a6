// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "settable_clock.h"
#include "gate/ticker.h"
#include "units/clock_countdown.h"
#include "units/unit_setup.h"

#include <chrono>
#include <string>
#include <vector>

// The main window with its countdown monitor and clock timer, as the clock and
// the setup see them. Every call that changes something or asks the monitor is
// noted in trace.
class FakeWindow : public qtx::ClockUi, public qtx::UnitSetupUi, public qtx::CountdownMonitorUi, public qtx::Ticker {
public:
    // Main window
    std::string clock = "00:00:00";
    std::string controlNumber = "31";
    bool increment = true;
    bool timerEnabled = true;
    int timerInterval = 1000;

    // Monitor, hidden with its design captions
    bool visible = false;
    std::string unitName = "UnitName";
    std::string unitTime = "UnitTime";
    std::string count = "3";
    std::string colour = "lime";

    // Asking counts too: a tick must not even read a hidden monitor.
    mutable std::vector<std::string> trace;

    void stop() override { note("stop"), timerEnabled = false; }
    void start(std::chrono::milliseconds ms) override
    {
        note("start " + std::to_string(ms.count())), timerInterval = static_cast<int>(ms.count());
        timerEnabled = true;
    }
    void setClockText(const std::string& text) override { note("clock " + text), clock = text; }
    bool monitorVisible() const override { return note("visible?"), visible; }
    std::string unitTimeText() const override { return note("unit time?"), unitTime; }
    void countdownAt(int seconds) override { note("count " + std::to_string(seconds)), count = std::to_string(seconds); }
    void zeroReached() override { note("lime"), colour = "lime"; }
    void countdownOver() override { note("hide"), visible = false; }

    std::string clockText() const override { return clock; }
    std::string controlNumberText() const override { return controlNumber; }
    void setControlNumberText(const std::string& text) override { controlNumber = text; }
    bool incrementChecked() const override { return increment; }
    void countdownStarted(const std::string& name, const std::string& time) override
    {
        note("started " + name + " until " + time);
        unitName = name, unitTime = time, colour = "yellow", count = "3", visible = true;
    }

private:
    void note(std::string what) const { trace.push_back(std::move(what)); }
};

// What the window calls the unit of each button.
inline std::string UnitLabelOf(qtx::UnitButton button)
{
    switch (button) {
    case qtx::UnitButton::Control:
        return "Control";
    case qtx::UnitButton::Clear:
        return "Clear";
    case qtx::UnitButton::Start:
        return "Start";
    case qtx::UnitButton::Finish:
        return "Finish";
    }
    return {};
}
