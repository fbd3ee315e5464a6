// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/clock.h"

#include <windows.h>

#include <cmath>

namespace qtx {

LocalTime SystemClock::now() const
{
    SYSTEMTIME local{};
    SYSTEMTIME utc{};
    GetLocalTime(&local);
    GetSystemTime(&utc);
    FILETIME localTime{};
    FILETIME utcTime{};
    SystemTimeToFileTime(&local, &localTime);
    SystemTimeToFileTime(&utc, &utcTime);
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    // 100 ns ticks; the two readings lie a moment apart, so rounded to the minute.
    const long long minutes = std::llround(static_cast<double>(ticks(localTime) - ticks(utcTime)) / 6e8);
    return {local.wHour, local.wMinute, local.wSecond, local.wMilliseconds,
            local.wYear, local.wMonth,  local.wDay,    static_cast<int>(minutes)};
}

} // namespace qtx
