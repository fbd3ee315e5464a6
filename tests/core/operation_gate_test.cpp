// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "gate/operation_gate.h"
#include "run_policies.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using qtx::OperationGate;
using qtx::ReaderConnection;

TEST(OperationGate, OperationAskedForWhileOneRunsIsQueuedUntilItEnds)
{
    std::string trace;
    ReaderConnection connection;
    OperationGate gate(connection);
    connection.setEventPump([&] {
        trace += "[events]";
        EXPECT_EQ(gate.run([&] { trace += "second"; }, qtx::test::QueueWaitingForLock),
                  qtx::RunOutcome::Queued);
        EXPECT_EQ(gate.run([&] { trace += "poll"; }, qtx::test::DropWaitingForLock),
                  qtx::RunOutcome::OperationRunning);
    });
    const qtx::RunOutcome first = gate.run(
        [&] {
            trace += "first(";
            gate.letEventsRun();
            trace += ")";
        },
        qtx::test::QueueWaitingForLock);
    EXPECT_EQ(first, qtx::RunOutcome::Ran);
    EXPECT_EQ(trace, "first([events])second");
    EXPECT_FALSE(gate.operationRunning());
    EXPECT_EQ(gate.queuedOperations(), 0u);
}

TEST(OperationGate, QueuedOperationsStillRunWhenTheFirstThrows)
{
    ReaderConnection connection;
    OperationGate gate(connection);
    int ran = 0;
    EXPECT_THROW(gate.run(
                     [&] {
                         gate.run([&] { ++ran; }, qtx::test::QueueWaitingForLock);
                         throw std::runtime_error("Range check error");
                     },
                     qtx::test::QueueWaitingForLock),
                 std::runtime_error);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(gate.operationRunning());
    EXPECT_EQ(gate.run([&] { ++ran; }, qtx::test::DropWaitingForLock), qtx::RunOutcome::Ran);
    EXPECT_EQ(ran, 2);
}

// A click is dropped, not queued, while an operation runs and while the ones
// queued behind it still wait or run: a double-click is one operation.
TEST(OperationGate, ClickWhileAnOperationRunsOrWaitsIsDropped)
{
    std::string trace;
    ReaderConnection connection;
    OperationGate gate(connection);
    const auto click = [&](const char* name) {
        if (gate.run([&] { trace += name; }, qtx::test::DropWaitingForLock) != qtx::RunOutcome::Ran)
            trace += std::string("(dropped ") + name + ")";
    };
    connection.setEventPump([&] { click("second"); });
    gate.run(
        [&] {
            trace += "first";
            gate.run(
                [&] {
                    trace += "signal";
                    gate.letEventsRun();
                },
                qtx::test::QueueWaitingForLock);
            gate.letEventsRun();
        },
        qtx::test::QueueWaitingForLock);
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
    OperationGate gate(connection);
    gate.run(
        [&] {
            gate.run([&] { trace += "a1"; }, qtx::test::QueueWaitingForLock, "a");
            gate.run([&] { trace += "b"; }, qtx::test::QueueWaitingForLock, "b");
            gate.run([&] { trace += "a2"; }, qtx::test::QueueWaitingForLock, "a");
            gate.dropQueued("a");
            EXPECT_EQ(gate.queuedOperations(), 1u);
        },
        qtx::test::QueueWaitingForLock);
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
    OperationGate gate(connection, {}, &lock);
    std::string trace;
    EXPECT_THROW(gate.run(
                     [&] {
                         trace += lock.held ? "first" : "first(unlocked)";
                         gate.run([&] { trace += lock.held ? " zero" : " zero(unlocked)"; },
                                  qtx::test::QueueWaitingForLock);
                         throw std::runtime_error("Range check error");
                     },
                     qtx::test::QueueWaitingForLock),
                 std::runtime_error);
    EXPECT_EQ(trace, "first zero");
    EXPECT_FALSE(lock.held);
    EXPECT_EQ(lock.tries, 2);

    // What does not use the reader does not wait for it.
    lock.busyTries = 1000;
    gate.run([&] { trace += lock.held ? " quit(locked)" : " quit"; }, qtx::test::QueueWithoutLock);
    EXPECT_EQ(trace, "first zero quit");
}

// While it waits for another program, the operation counts as running: the
// window's events run, and a click meanwhile is dropped.
TEST(OperationGateLock, AnOperationWaitsForAnotherProgramWithEventsRunning)
{
    ScriptedLock lock;
    lock.busyTries = 3;
    ReaderConnection connection;
    OperationGate gate(connection, {}, &lock);
    int events = 0;
    bool clickRan = false;
    connection.setEventPump([&] {
        ++events;
        EXPECT_NE(gate.run([&] { clickRan = true; }, qtx::test::DropWaitingForLock), qtx::RunOutcome::Ran);
    });
    bool ran = false;
    EXPECT_EQ(gate.run([&] { ran = lock.held; }, qtx::test::DropWaitingForLock), qtx::RunOutcome::Ran);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(clickRan);
    EXPECT_EQ(events, 3);
    EXPECT_FALSE(lock.held);
}

// A lock that stays taken past the wait drops the operation, whichever way it
// was asked for; the gate is idle again afterwards.
TEST(OperationGateLock, AnOperationThatCannotHaveTheLockInTimeIsDropped)
{
    ScriptedLock lock;
    lock.busyTries = 1'000'000;
    ReaderConnection connection;
    OperationGate gate(connection, {}, &lock);
    gate.setLockWait(std::chrono::milliseconds(50));
    bool ran = false;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(gate.run([&] { ran = true; }, qtx::test::DropWaitingForLock),
              qtx::RunOutcome::ReaderBusyElsewhere);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_NE(gate.run([&] { ran = true; }, qtx::test::DropWaitingForLock), qtx::RunOutcome::Ran);
    gate.run([&] { ran = true; }, qtx::test::QueueWaitingForLock);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(gate.operationRunning());

    lock.busyTries = 0;
    EXPECT_EQ(gate.run([&] { ran = true; }, qtx::test::DropWaitingForLock), qtx::RunOutcome::Ran);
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
    OperationGate gate(connection, {}, &lock);
    gate.setLockWait(std::chrono::hours(1));
    connection.setEventPump([] { ADD_FAILURE() << "waited for the lock"; });
    bool ran = false;
    EXPECT_NE(gate.run([&] { ran = true; }, qtx::test::DropTryingLockOnce), qtx::RunOutcome::Ran);
    EXPECT_FALSE(ran);
    EXPECT_EQ(lock.tries, 1);
    EXPECT_EQ(gate.run([&] { ran = !lock.held; }, qtx::test::DropWithoutLock), qtx::RunOutcome::Ran);
    EXPECT_TRUE(ran);
    EXPECT_EQ(lock.tries, 1) << "writing lines took the reader lock";

    lock.busyTries = 0;
    ran = false;
    EXPECT_EQ(gate.run([&] { ran = lock.held; }, qtx::test::DropTryingLockOnce), qtx::RunOutcome::Ran);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(lock.held);
    gate.run(
        [&] {
            EXPECT_NE(gate.run([] { ADD_FAILURE() << "nested"; }, qtx::test::DropTryingLockOnce),
                      qtx::RunOutcome::Ran);
            EXPECT_NE(gate.run([] { ADD_FAILURE() << "nested"; }, qtx::test::DropWithoutLock),
                      qtx::RunOutcome::Ran);
        },
        qtx::test::QueueWaitingForLock);
}
