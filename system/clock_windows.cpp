// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/clock.h"

#include <windows.h>

namespace qtx {

LocalTime SystemClock::now() const
{
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return {local.wHour, local.wMinute, local.wSecond, local.wMilliseconds,
            local.wYear, local.wMonth,  local.wDay};
}

} // namespace qtx
