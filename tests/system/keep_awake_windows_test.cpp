// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// The thread's execution state while the computer is kept awake, and after.
#include "system/keep_awake.h"

#include <gtest/gtest.h>

#include <memory>

#include <windows.h>

namespace {

// The calling thread's execution state, left as it was: the system tells it only
// in answer to setting a new one.
EXECUTION_STATE ExecutionStateNow()
{
    const EXECUTION_STATE state = SetThreadExecutionState(ES_CONTINUOUS);
    SetThreadExecutionState(state);
    return state;
}

} // namespace

TEST(WindowsKeepAwake, SystemIsRequiredWhileTheHoldLivesAndNoLonger)
{
    for (int round = 0; round < 2; ++round) {
        std::unique_ptr<qtx::AwakeHold> hold = qtx::KeepComputerAwake("a test");
        ASSERT_NE(hold, nullptr);
        const EXECUTION_STATE held = ExecutionStateNow();
        EXPECT_EQ(held & (ES_CONTINUOUS | ES_SYSTEM_REQUIRED), ES_CONTINUOUS | ES_SYSTEM_REQUIRED) << held;
        EXPECT_EQ(held & ES_DISPLAY_REQUIRED, 0u) << "the display may turn off: " << held;

        hold.reset();
        const EXECUTION_STATE released = ExecutionStateNow();
        EXPECT_EQ(released & ES_SYSTEM_REQUIRED, 0u) << released;
    }
}
