// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/clock.h"

#include <deque>
#include <string>

// The one clock of the tests and benchmarks. Each reading takes the next planned
// time; the last one stays.
class SettableClock final : public qtx::Clock {
public:
    SettableClock() = default;
    explicit SettableClock(qtx::LocalTime time) { set(time); }

    void set(qtx::LocalTime time) { readings_ = {time}; }
    void set(int hour, int minute, int second, int millisecond = 0)
    {
        set({hour, minute, second, millisecond});
    }
    void plan(std::deque<qtx::LocalTime> readings) { readings_ = std::move(readings); }

    qtx::LocalTime now() const override
    {
        const qtx::LocalTime reading = readings_.front();
        if (readings_.size() > 1)
            readings_.pop_front();
        return reading;
    }

private:
    mutable std::deque<qtx::LocalTime> readings_{{}};
};

// The time of day written "HH:MM:SS".
inline qtx::LocalTime At(const std::string& hhmmss, int millisecond = 0)
{
    return {std::stoi(hhmmss.substr(0, 2)), std::stoi(hhmmss.substr(3, 2)), std::stoi(hhmmss.substr(6, 2)),
            millisecond};
}
