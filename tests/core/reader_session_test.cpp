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
