// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

namespace qtx {

struct LocalTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    // The local date, for the time stamps of file names.
    int year = 0;
    int month = 0;
    int day = 0;
    // How far the local time is ahead of UTC, in minutes.
    int utcOffsetMinutes = 0;
};

// The local date and time of day. Operations take it from here so that tests can set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

// The system's local time (clock_<system>.cpp).
class SystemClock final : public Clock {
public:
    LocalTime now() const override;
};

} // namespace qtx
