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

void OperationGate::runOrQueue(Operation op, std::string tag)
{
    if (running_) {
        queued_.push_back({std::move(tag), std::move(op), true});
        return;
    }
    runThenQueued(op, true, lockWait_);
}

void OperationGate::runAfterOperation(Operation op)
{
    if (running_) {
        queued_.push_back({{}, std::move(op), false});
        return;
    }
    runThenQueued(op, false, lockWait_);
}

bool OperationGate::runIfIdle(const Operation& op)
{
    return runIfIdleWithOutcome(op) == RunOutcome::Ran;
}

RunOutcome OperationGate::runIfIdleWithOutcome(const Operation& op)
{
    if (running_)
        return RunOutcome::OperationRunning;
    return runThenQueued(op, true, lockWait_) ? RunOutcome::Ran : RunOutcome::ReaderBusyElsewhere;
}

bool OperationGate::runIfIdleAndFree(const Operation& op)
{
    return !running_ && runThenQueued(op, true, std::chrono::milliseconds(0));
}

bool OperationGate::runIfIdleWithoutReader(const Operation& op)
{
    return !running_ && runThenQueued(op, false, lockWait_);
}

void OperationGate::dropQueued(std::string_view tag)
{
    std::erase_if(queued_, [tag](const Queued& queued) { return queued.usesReader && queued.tag == tag; });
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

bool OperationGate::runExclusive(const Operation& op, bool usesReader, std::chrono::milliseconds wait)
{
    struct RunningFlag {
        bool& flag;
        explicit RunningFlag(bool& f) : flag(f) { flag = true; }
        ~RunningFlag() { flag = false; }
    } guard(running_);
    if (!usesReader || !readerLock_) {
        op();
        return true;
    }
    if (!waitForReaderLock(wait))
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
bool OperationGate::runThenQueued(const Operation& op, bool usesReader, std::chrono::milliseconds wait)
{
    std::exception_ptr firstError;
    bool ran = true;
    try {
        ran = runExclusive(op, usesReader, wait);
    } catch (...) {
        firstError = std::current_exception();
    }
    while (!queued_.empty()) {
        Queued next = std::move(queued_.front());
        queued_.pop_front();
        try {
            runExclusive(next.op, next.usesReader, lockWait_);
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
