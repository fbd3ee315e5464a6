// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/reader_lock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

namespace {

// A mutex of the test's own; a mutex is held by a thread, so the other holder
// runs on a thread of its own.
struct OwnReaderLock {
    OwnReaderLock() { _putenv_s("QTX_READER_LOCK", "Local\\qtx-basic-reader-test"); }
    ~OwnReaderLock() { _putenv_s("QTX_READER_LOCK", ""); }
};

bool takenElsewhere()
{
    return std::async(std::launch::async,
                      [] {
                          const auto other = qtx::MakeMachineReaderLock();
                          const bool taken = other->tryLock();
                          if (taken)
                              other->unlock();
                          return taken;
                      })
        .get();
}

} // namespace

TEST(ReaderLockWindows, OneHolderAtATimeAndAHolderThatEndsLetsItGo)
{
    const OwnReaderLock own;
    EXPECT_EQ(qtx::ReaderLockName(), "Local\\qtx-basic-reader-test");
    const auto lock = qtx::MakeMachineReaderLock();
    ASSERT_TRUE(lock->tryLock());
    EXPECT_FALSE(takenElsewhere());
    lock->unlock();
    EXPECT_TRUE(takenElsewhere());

    // A thread that ends holding it leaves it abandoned: the next holder gets it.
    std::async(std::launch::async, [] { qtx::MakeMachineReaderLock().release()->tryLock(); }).get();
    EXPECT_TRUE(lock->tryLock());
    lock->unlock();
}

TEST(ReaderLockWindows, TheDefaultIsOneMutexForTheWholeMachine)
{
    EXPECT_EQ(qtx::ReaderLockName(), "Global\\qtx-basic-reader");
}
