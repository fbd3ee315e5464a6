// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// The thread's execution state: the system stays awake while the thread that
// asked keeps ES_SYSTEM_REQUIRED set; the display may still turn off.
#include "system/keep_awake.h"

#include <windows.h>

namespace qtx {

namespace {

class SystemRequired final : public AwakeHold {
public:
    ~SystemRequired() override { SetThreadExecutionState(ES_CONTINUOUS); }
};

} // namespace

std::unique_ptr<AwakeHold> KeepComputerAwake(const std::string& /*why*/)
{
    if (SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) == 0)
        return nullptr;
    return std::make_unique<SystemRequired>();
}

} // namespace qtx
