/*
 * Checks that ReaderSession runs one operation at a time, by letting operations append to a trace
 * whose final text shows their order. A second operation is asked for inside a running one, either
 * directly or from the event pump that letEventsRun calls. There runOrQueue puts it behind the
 * running one, while runIfIdle refuses it and returns false.
 */
#include "reader/reader_session.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using qtx::ReaderSession;

TEST(ReaderSession, OperationAskedForWhileOneRunsIsQueuedUntilItEnds)
{
    std::string trace;
    ReaderSession session;
    session.setEventPump([&] {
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

TEST(ReaderSession, QueuedOperationsStillRunWhenTheFirstThrows)
{
    ReaderSession session;
    int ran = 0;
    // The exception reaches the caller only after the queue has been worked off, so ran is already
    // 1 on the next line.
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
TEST(ReaderSession, ClickWhileAnOperationRunsOrWaitsIsDropped)
{
    std::string trace;
    ReaderSession session;
    const auto click = [&](const char* name) {
        if (!session.runIfIdle([&] { trace += name; }))
            trace += std::string("(dropped ") + name + ")";
    };
    session.setEventPump([&] { click("second"); });
    session.runOrQueue([&] {
        trace += "first";
        // This call only queues "signal", so the click made by the pump below still falls into
        // "first" and is dropped. The second drop comes from the pump inside "signal".
        session.runOrQueue([&] {
            trace += "signal";
            session.letEventsRun();
        });
        session.letEventsRun();
    });
    EXPECT_EQ(trace, "first(dropped second)signal(dropped second)");

    trace.clear();
    session.setEventPump({});
    click("third");
    EXPECT_EQ(trace, "third");
}

TEST(ReaderSession, QueuedOperationIsCalledOffByItsTag)
{
    std::string trace;
    ReaderSession session;
    session.runOrQueue([&] {
        session.runOrQueue([&] { trace += "a1"; }, "a");
        session.runOrQueue([&] { trace += "b"; }, "b");
        session.runOrQueue([&] { trace += "a2"; }, "a");
        // Removes both operations tagged "a" from around "b". It has to come before the outer
        // operation ends, because the queue starts running then.
        session.dropQueued("a");
        EXPECT_EQ(session.queuedOperations(), 1u);
    });
    EXPECT_EQ(trace, "b");
}
