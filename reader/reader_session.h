#pragma once

#include "reader/reader_status.h"
#include "system/reader_lock.h"

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

struct hid_device_;

namespace qtx {

// The state that every reader operation shares: the open reader, the four cell
// registers through which cells are read and written, and the step that lets the
// user interface handle its pending events in the middle of an operation.
//
// Reader operations never nest. While one runs, the events it lets run may still
// repaint and tick the clock, but another reader operation asked for in that time
// is either queued until the running one ends (the countdown's zero signal) or
// dropped (a click, as if its button were disabled for that moment; the permanent
// reader's poll). A queued operation carries a tag by which its owner can call it
// off before it runs.
//
// Every reader operation also holds the machine's reader lock, when the session
// is given one, for its whole length: other programs on the machine use the same
// reader. It waits for the lock up to ReaderLockWait, letting events run; an
// operation that does not get it in that time is dropped.
inline constexpr std::chrono::milliseconds ReaderLockWait{2000};

// What became of an operation asked to run when the session is idle.
enum class RunOutcome { Ran, OperationRunning, ReaderBusyElsewhere };

class ReaderSession {
public:
    using EventPump = std::function<void()>;
    using Operation = std::function<void()>;

    explicit ReaderSession(EventPump letEventsRun = {}, ReaderLock* readerLock = nullptr);
    ReaderSession(const ReaderSession&) = delete;
    ReaderSession& operator=(const ReaderSession&) = delete;

    hid_device_* Device = nullptr;
    std::string CellToRead;
    std::string ValueRead;
    std::string CellToWrite;
    std::string ValueToWrite;
    // What the last look at the reader found: every ConnectReader and every idle
    // check notes it here.
    ReaderStatusBoard readerStatus;

    // One pass of the user interface's event processing.
    void letEventsRun();
    void setEventPump(EventPump letEventsRun);

    // Runs op now, or right after the running reader operation has ended unless
    // dropQueued(tag) calls it off first.
    void runOrQueue(Operation op, std::string tag = {});
    // Runs op now when no reader operation runs or waits; returns whether it ran.
    bool runIfIdle(const Operation& op);
    RunOutcome runIfIdleWithOutcome(const Operation& op);
    // Runs op, which does not use the reader and takes no lock, now or right after
    // the running reader operation and those queued before it have ended.
    void runAfterOperation(Operation op);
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
        bool usesReader = true;
    };
    bool waitForReaderLock();
    bool runExclusive(const Operation& op, bool usesReader);
    bool runThenQueued(const Operation& op, bool usesReader);

    EventPump letEventsRun_;
    ReaderLock* readerLock_;
    std::chrono::milliseconds lockWait_ = ReaderLockWait;
    bool running_ = false;
    std::deque<Queued> queued_;
};

} // namespace qtx
