// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "gate/gated_operations.h"
#include "gate/ticker.h"
#include "settable_clock.h"
#include "units/clock_countdown.h"
#include "units/countdown.h"
#include "units/unit_setup.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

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

// The main window with its countdown monitor and clock timer, as the clock and
// the setup meet them: the setup's click and the clock's tick as the window runs
// them, and what they show. Every change is noted in trace.
class FakeWindow : public qtx::CountdownEvents, public qtx::Ticker {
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

    std::vector<std::string> trace;
    qtx::Countdown countdown{*this};

    void stop() override { note("stop"), timerEnabled = false; }
    void start(std::chrono::milliseconds ms) override
    {
        note("start " + std::to_string(ms.count())), timerInterval = static_cast<int>(ms.count());
        timerEnabled = true;
    }
    void countdownStarted(qtx::UnitButton unit, const std::string& time) override
    {
        // Named by the button and, for a control, the number in its field now.
        const std::string name =
            UnitLabelOf(unit) + (unit == qtx::UnitButton::Control ? " " + controlNumber : std::string());
        note("started " + name + " until " + time);
        unitName = name, unitTime = time, colour = "yellow", count = "3", visible = true;
    }
    void countdownAt(int seconds) override
    {
        note("count " + std::to_string(seconds)), count = std::to_string(seconds);
    }
    void zeroReached() override { note("lime"), colour = "lime"; }
    void countdownOver() override { note("hide"), visible = false; }

    // The clock's tick as the window's timer runs it.
    void tick(qtx::OperationGate& gate, const qtx::Clock& time)
    {
        qtx::RunClockTick(gate, *this, countdown, time, [this](const std::string& text) {
            note("clock " + text);
            clock = text;
        });
    }
    // A setup button's click as the window handles it, within the gate: the code of
    // the number typed, the clock's text, and the number stepped on after a control.
    void setUp(qtx::OperationGate& gate, qtx::UnitButton unit)
    {
        const std::optional<int> code =
            unit == qtx::UnitButton::Control ? qtx::ControlCodeOf(controlNumber) : std::optional<int>(0);
        if (!code)
            return;
        if (qtx::SetUpUnitReplacingCountdown(gate, unit, *code, clock, countdown) !=
            qtx::OperationOutcome::Done)
            return;
        if (unit == qtx::UnitButton::Control && increment) {
            if (const std::optional<std::string> next = qtx::NextControlNumber(controlNumber))
                controlNumber = *next;
        }
    }

private:
    void note(std::string what) { trace.push_back(std::move(what)); }
};
