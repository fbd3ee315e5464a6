// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "gate/operation_gate.h"

#include <exception>
#include <thread>
#include <utility>

namespace qtx {

namespace {

constexpr std::chrono::milliseconds LockPollInterval{10};

} // namespace

OperationGate::OperationGate(ReaderConnection& connection, ReaderConnection::EventPump letEventsRun,
                             ReaderLock* readerLock)
    : connection_(connection), readerLock_(readerLock)
{
    if (letEventsRun)
        connection_.setEventPump(std::move(letEventsRun));
}

RunOutcome OperationGate::run(Operation op, RunPolicy policy, std::string tag)
{
    if (running_) {
        if (policy.whenBusy == WhenBusy::Drop)
            return RunOutcome::OperationRunning;
        queued_.push_back({std::move(tag), std::move(op), policy.readerLock});
        return RunOutcome::Queued;
    }
    return runThenQueued(op, policy.readerLock) ? RunOutcome::Ran : RunOutcome::ReaderBusyElsewhere;
}

void OperationGate::dropQueued(std::string_view tag)
{
    std::erase_if(queued_, [tag](const Queued& queued) {
        return queued.readerLock != ReaderLockUse::None && queued.tag == tag;
    });
}

// Runs while the operation counts as running, so that a click in the meantime is
// dropped as during the operation itself.
bool OperationGate::waitForReaderLock(std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!readerLock_->tryLock()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        letEventsRun();
        std::this_thread::sleep_for(LockPollInterval);
    }
    return true;
}

bool OperationGate::runExclusive(const Operation& op, ReaderLockUse readerLock)
{
    struct RunningFlag {
        bool& flag;
        explicit RunningFlag(bool& f) : flag(f) { flag = true; }
        ~RunningFlag() { flag = false; }
    } guard(running_);
    if (readerLock == ReaderLockUse::None || !readerLock_) {
        op();
        return true;
    }
    if (!waitForReaderLock(readerLock == ReaderLockUse::Wait ? lockWait_ : std::chrono::milliseconds(0)))
        return false;
    struct HeldLock {
        ReaderLock& lock;
        ~HeldLock() { lock.unlock(); }
    } held{*readerLock_};
    op();
    return true;
}

// Every queued operation runs, even when one before it throws; the first error is
// passed on once the queue is empty so the user still gets to see it. Returns
// whether op itself ran.
bool OperationGate::runThenQueued(const Operation& op, ReaderLockUse readerLock)
{
    std::exception_ptr firstError;
    bool ran = true;
    try {
        ran = runExclusive(op, readerLock);
    } catch (...) {
        firstError = std::current_exception();
    }
    while (!queued_.empty()) {
        Queued next = std::move(queued_.front());
        queued_.pop_front();
        try {
            runExclusive(next.op, next.readerLock);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
    return ran;
}

} // namespace qtx
