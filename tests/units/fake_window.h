#pragma once

#include "settable_clock.h"
#include "units/clock_countdown.h"
#include "units/unit_setup.h"

#include <string>
#include <vector>

// The main window with its countdown monitor, as the clock and the setup see them.
// Every call that changes something or asks the monitor is noted in trace.
class FakeWindow : public qtx::ClockUi, public qtx::UnitSetupUi, public qtx::CountdownMonitorUi {
public:
    // Main window
    std::string clock = "00:00:00";
    std::string controlNumber = "31";
    bool increment = true;
    int groupWidth = 280;
    int groupHeight = 193;
    bool timerEnabled = true;
    int timerInterval = 1000;
    int focusRequests = 0;

    // Monitor, hidden with its design captions
    bool visible = false;
    std::string unitName = "UnitName";
    std::string unitTime = "UnitTime";
    std::string count = "3";
    qtx::CountColour colour = qtx::CountColour::Lime;
    int width = 460, height = 300, unitNameHeight = 0, unitNamePoints = 0, countPoints = 0;

    // Asking counts too: a tick must not even read a hidden monitor.
    mutable std::vector<std::string> trace;

    void disableTimer() override { note("disable"), timerEnabled = false; }
    void setTimerInterval(int ms) override { note("interval " + std::to_string(ms)), timerInterval = ms; }
    void enableTimer() override { note("enable"), timerEnabled = true; }
    void setClockText(const std::string& text) override { note("clock " + text), clock = text; }
    bool monitorVisible() const override { return note("visible?"), visible; }
    std::string unitTimeText() const override { return note("unit time?"), unitTime; }
    void setCountText(const std::string& text) override { note("count " + text), count = text; }
    void setCountColour(qtx::CountColour c) override
    {
        note(c == qtx::CountColour::Lime ? "lime" : "yellow"), colour = c;
    }
    void hideMonitor() override { note("hide"), visible = false; }
    void letEventsRun() override { note("events"); }

    std::string clockText() const override { return clock; }
    std::string controlNumberText() const override { return controlNumber; }
    void setControlNumberText(const std::string& text) override { controlNumber = text; }
    std::string buttonCaption(qtx::UnitButton button) const override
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
    bool incrementChecked() const override { return increment; }
    int unitGroupWidth() const override { return groupWidth; }
    int unitGroupHeight() const override { return groupHeight; }
    void setUnitNameText(const std::string& text) override { note("name " + text), unitName = text; }
    void setUnitTimeText(const std::string& text) override { note("unit time " + text), unitTime = text; }
    void applyLayout(const qtx::MonitorLayout& layout) override
    {
        width = layout.width, height = layout.height, unitNameHeight = layout.unitNameHeight;
        unitNamePoints = layout.unitNameFontPoints, countPoints = layout.countFontPoints;
    }
    void showMonitor() override { note("show"), visible = true; }
    void selectAllControlNumberAndFocus() override { ++focusRequests; }

private:
    void note(std::string what) const { trace.push_back(std::move(what)); }
};
