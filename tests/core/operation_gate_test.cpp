// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "gate/operation_gate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using qtx::OperationGate;
using qtx::ReaderConnection;

TEST(OperationGate, OperationAskedForWhileOneRunsIsQueuedUntilItEnds)
{
    std::string trace;
    ReaderConnection connection;
    OperationGate session(connection);
    connection.setEventPump([&] {
        trace += "[events]";
        session.runOrQueue([&] { trace += "second"; });
        EXPECT_FALSE(session.runIfIdle([&] { trace += "poll"; }));
    });
    session.runOrQueue([&] {
        trace += "first(";
        session.letEventsRun();
        trace += ")";
    });
    EXPECT_EQ(trace, "first([events])second");
    EXPECT_FALSE(session.operationRunning());
    EXPECT_EQ(session.queuedOperations(), 0u);
}

TEST(OperationGate, QueuedOperationsStillRunWhenTheFirstThrows)
{
    ReaderConnection connection;
    OperationGate session(connection);
    int ran = 0;
    EXPECT_THROW(session.runOrQueue([&] {
        session.runOrQueue([&] { ++ran; });
        throw std::runtime_error("Range check error");
    }),
                 std::runtime_error);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(session.operationRunning());
    EXPECT_TRUE(session.runIfIdle([&] { ++ran; }));
    EXPECT_EQ(ran, 2);
}

// A click is dropped, not queued, while an operation runs and while the ones
// queued behind it still wait or run: a double-click is one operation.
TEST(OperationGate, ClickWhileAnOperationRunsOrWaitsIsDropped)
{
    std::string trace;
    ReaderConnection connection;
    OperationGate session(connection);
    const auto click = [&](const char* name) {
        if (!session.runIfIdle([&] { trace += name; }))
            trace += std::string("(dropped ") + name + ")";
    };
    connection.setEventPump([&] { click("second"); });
    session.runOrQueue([&] {
        trace += "first";
        session.runOrQueue([&] {
            trace += "signal";
            session.letEventsRun();
        });
        session.letEventsRun();
    });
    EXPECT_EQ(trace, "first(dropped second)signal(dropped second)");

    trace.clear();
    connection.setEventPump({});
    click("third");
    EXPECT_EQ(trace, "third");
}

TEST(OperationGate, QueuedOperationIsCalledOffByItsTag)
{
    std::string trace;
    ReaderConnection connection;
    OperationGate session(connection);
    session.runOrQueue([&] {
        session.runOrQueue([&] { trace += "a1"; }, "a");
        session.runOrQueue([&] { trace += "b"; }, "b");
        session.runOrQueue([&] { trace += "a2"; }, "a");
        session.dropQueued("a");
        EXPECT_EQ(session.queuedOperations(), 1u);
    });
    EXPECT_EQ(trace, "b");
}

namespace {

// A machine lock that another program holds for a given number of tries.
struct ScriptedLock : qtx::ReaderLock {
    int busyTries = 0;
    int tries = 0;
    bool held = false;
    bool tryLock() override
    {
        ++tries;
        if (held)
            ADD_FAILURE() << "taken twice";
        if (busyTries > 0) {
            --busyTries;
            return false;
        }
        held = true;
        return true;
    }
    void unlock() override
    {
        EXPECT_TRUE(held);
        held = false;
    }
};

} // namespace

// Each operation holds the lock for its whole length, also one that throws and
// the one queued behind it; the lock is free in between.
TEST(OperationGateLock, EveryOperationHoldsTheMachineLockOnlyWhileItRuns)
{
    ScriptedLock lock;
    ReaderConnection connection;
    OperationGate session(connection, {}, &lock);
    std::string trace;
    EXPECT_THROW(session.runOrQueue([&] {
        trace += lock.held ? "first" : "first(unlocked)";
        session.runOrQueue([&] { trace += lock.held ? " zero" : " zero(unlocked)"; });
        throw std::runtime_error("Range check error");
    }),
                 std::runtime_error);
    EXPECT_EQ(trace, "first zero");
    EXPECT_FALSE(lock.held);
    EXPECT_EQ(lock.tries, 2);

    // What does not use the reader does not wait for it.
    lock.busyTries = 1000;
    session.runAfterOperation([&] { trace += lock.held ? " quit(locked)" : " quit"; });
    EXPECT_EQ(trace, "first zero quit");
}

// While it waits for another program, the operation counts as running: the
// window's events run, and a click meanwhile is dropped.
TEST(OperationGateLock, AnOperationWaitsForAnotherProgramWithEventsRunning)
{
    ScriptedLock lock;
    lock.busyTries = 3;
    ReaderConnection connection;
    OperationGate session(connection, {}, &lock);
    int events = 0;
    bool clickRan = false;
    connection.setEventPump([&] {
        ++events;
        EXPECT_FALSE(session.runIfIdle([&] { clickRan = true; }));
    });
    bool ran = false;
    EXPECT_EQ(session.runIfIdleWithOutcome([&] { ran = lock.held; }), qtx::RunOutcome::Ran);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(clickRan);
    EXPECT_EQ(events, 3);
    EXPECT_FALSE(lock.held);
}

// A lock that stays taken past the wait drops the operation, whichever way it
// was asked for; the session is idle again afterwards.
TEST(OperationGateLock, AnOperationThatCannotHaveTheLockInTimeIsDropped)
{
    ScriptedLock lock;
    lock.busyTries = 1'000'000;
    ReaderConnection connection;
    OperationGate session(connection, {}, &lock);
    session.setLockWait(std::chrono::milliseconds(50));
    bool ran = false;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(session.runIfIdleWithOutcome([&] { ran = true; }), qtx::RunOutcome::ReaderBusyElsewhere);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_FALSE(session.runIfIdle([&] { ran = true; }));
    session.runOrQueue([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_FALSE(session.operationRunning());

    lock.busyTries = 0;
    EXPECT_TRUE(session.runIfIdle([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

// What must not keep the window waiting: the idle check tries the lock once and
// lets it be; writing waiting lines takes no lock at all. Neither runs in the
// middle of another operation.
TEST(OperationGateLock, TheIdleCheckAndTheLinesNeverWaitForAnotherProgram)
{
    ScriptedLock lock;
    lock.busyTries = 1'000'000;
    ReaderConnection connection;
    OperationGate session(connection, {}, &lock);
    session.setLockWait(std::chrono::hours(1));
    connection.setEventPump([] { ADD_FAILURE() << "waited for the lock"; });
    bool ran = false;
    EXPECT_FALSE(session.runIfIdleAndFree([&] { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(lock.tries, 1);
    EXPECT_TRUE(session.runIfIdleWithoutReader([&] { ran = !lock.held; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(lock.tries, 1) << "writing lines took the reader lock";

    lock.busyTries = 0;
    ran = false;
    EXPECT_TRUE(session.runIfIdleAndFree([&] { ran = lock.held; }));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(lock.held);
    session.runOrQueue([&] {
        EXPECT_FALSE(session.runIfIdleAndFree([] { ADD_FAILURE() << "nested"; }));
        EXPECT_FALSE(session.runIfIdleWithoutReader([] { ADD_FAILURE() << "nested"; }));
    });
}
