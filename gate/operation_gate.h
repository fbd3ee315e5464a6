// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/reader_connection.h"
#include "system/reader_lock.h"

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace qtx {

// Lets one reader operation at a time use the connection.
//
// Reader operations never nest. While one runs, the events it lets run may still
// repaint and tick the clock, but another reader operation asked for in that time
// is either queued until the running one ends (the countdown's zero signal) or
// dropped (a click, as if its button were disabled for that moment; the permanent
// reader's poll). A queued operation carries a tag by which its owner can call it
// off before it runs.
//
// Every reader operation also holds the machine's reader lock, when the gate is
// given one, for its whole length: other programs on the machine use the same
// reader. It waits for the lock up to ReaderLockWait, letting events run; an
// operation that does not get it in that time is dropped.
inline constexpr std::chrono::milliseconds ReaderLockWait{2000};

// What an operation asked for while another reader operation runs or waits:
// run right after it, or be dropped.
enum class WhenBusy { Queue, Drop };

// How an operation takes the machine's reader lock: waiting for it up to the
// gate's wait, trying it once (never waiting for another program), or not at all
// (an operation that does not use the reader).
enum class ReaderLockUse { Wait, TryOnce, None };

struct RunPolicy {
    WhenBusy whenBusy;
    ReaderLockUse readerLock;
};

// What became of an operation asked to run.
enum class RunOutcome { Ran, Queued, OperationRunning, ReaderBusyElsewhere };

class OperationGate {
public:
    using Operation = std::function<void()>;

    // The gate hands letEventsRun to the connection, whose operations run it while
    // they wait for the reader.
    OperationGate(ReaderConnection& connection, ReaderConnection::EventPump letEventsRun = {},
                  ReaderLock* readerLock = nullptr);
    OperationGate(const OperationGate&) = delete;
    OperationGate& operator=(const OperationGate&) = delete;

    ReaderConnection& connection() { return connection_; }
    // One pass of the user interface's event processing.
    void letEventsRun() { connection_.letEventsRun(); }

    // Runs op now when no reader operation runs or waits. Otherwise, as the policy
    // says, it is dropped, or queued to run right after the running operation and
    // those queued before it, unless dropQueued(tag) calls it off first. An
    // operation that cannot take the reader lock as the policy says does not run.
    RunOutcome run(Operation op, RunPolicy policy, std::string tag = {});
    // Calls off the queued operations that carry tag.
    void dropQueued(std::string_view tag);
    // True from the start of an operation until the last one queued behind it has
    // ended.
    bool operationRunning() const { return running_; }
    std::size_t queuedOperations() const { return queued_.size(); }
    // How long an operation waits for the reader lock (tests shorten it).
    void setLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }

private:
    struct Queued {
        std::string tag;
        Operation op;
        ReaderLockUse readerLock;
    };
    bool waitForReaderLock(std::chrono::milliseconds wait);
    bool runExclusive(const Operation& op, ReaderLockUse readerLock);
    bool runThenQueued(const Operation& op, ReaderLockUse readerLock);

    ReaderConnection& connection_;
    ReaderLock* readerLock_;
    std::chrono::milliseconds lockWait_ = ReaderLockWait;
    bool running_ = false;
    std::deque<Queued> queued_;
};

} // namespace qtx
