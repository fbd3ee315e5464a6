// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/permanent_reading_owner.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <future>
#include <optional>

namespace {

// A mutex of the test's own; a mutex is held by a thread, so the other
// programs run on threads of their own.
struct OwnMutex {
    OwnMutex() { _putenv_s("QTX_READER_LOCK", "Local\\qtx-basic-owner-test"); }
    ~OwnMutex() { _putenv_s("QTX_READER_LOCK", ""); }
};

template <typename F> auto elsewhere(F f)
{
    return std::async(std::launch::async, f).get();
}

const qtx::OwnerDescription Window = qtx::ThisProcessAs(qtx::OwnerProgram::Window, "C:\\data\\results.csv");

} // namespace

TEST(PermanentReadingOwnerWindows, OneOwnerAtATimeAndTheOthersSeeIt)
{
    const OwnMutex own;
    EXPECT_FALSE(elsewhere(qtx::RunningPermanentReader));
    qtx::PermanentReadingOwner owner;
    ASSERT_TRUE(owner.take(Window));
    EXPECT_FALSE(elsewhere([] {
        qtx::PermanentReadingOwner second;
        return second.take(qtx::ThisProcessAs(qtx::OwnerProgram::CommandLine, "other.csv"));
    }));
    const std::optional<qtx::OwnerDescription> running = elsewhere(qtx::RunningPermanentReader);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->program, qtx::OwnerProgram::Window);
    EXPECT_EQ(running->processId, static_cast<long long>(GetCurrentProcessId()));
    EXPECT_EQ(running->resultFile, "C:\\data\\results.csv");
    EXPECT_FALSE(running->user.empty());
    EXPECT_EQ(running->user, Window.user);

    owner.release();
    EXPECT_FALSE(elsewhere(qtx::RunningPermanentReader));

    // A thread that ends holding it leaves it abandoned: the next one owns it.
    elsewhere([] { (new qtx::PermanentReadingOwner)->take(Window); });
    EXPECT_TRUE(owner.take(Window));
    owner.release();
}
