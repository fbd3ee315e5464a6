/*
 * Runs reader operations one at a time. A request made while one runs is queued or refused, and
 * the call that started the running one also works through the queue before it returns, so queued
 * operations run on its stack.
 */
#include "reader/reader_session.h"

#include <exception>
#include <utility>

namespace qtx {

ReaderSession::ReaderSession(EventPump letEventsRun) : letEventsRun_(std::move(letEventsRun)) {}

void ReaderSession::letEventsRun()
{
    if (letEventsRun_)
        letEventsRun_();
}

void ReaderSession::setEventPump(EventPump letEventsRun)
{
    letEventsRun_ = std::move(letEventsRun);
}

void ReaderSession::runOrQueue(Operation op, std::string tag)
{
    if (running_) {
        queued_.push_back({std::move(tag), std::move(op)});
        return;
    }
    runThenQueued(op);
}

bool ReaderSession::runIfIdle(const Operation& op)
{
    if (running_)
        return false;
    runThenQueued(op);
    return true;
}

void ReaderSession::dropQueued(std::string_view tag)
{
    // An operation already started has left the queue and is not stopped.
    std::erase_if(queued_, [tag](const Queued& queued) { return queued.tag == tag; });
}

void ReaderSession::runExclusive(const Operation& op)
{
    // The destructor clears the flag even when op throws; otherwise every later request would be
    // queued or refused.
    struct RunningFlag {
        bool& flag;
        explicit RunningFlag(bool& f) : flag(f) { flag = true; }
        ~RunningFlag() { flag = false; }
    } guard(running_);
    op();
}

// Every queued operation runs, even when one before it throws; the first error is
// passed on once the queue is empty so the user still gets to see it.
void ReaderSession::runThenQueued(const Operation& op)
{
    std::exception_ptr firstError;
    try {
        runExclusive(op);
    } catch (...) {
        firstError = std::current_exception();
    }
    while (!queued_.empty()) {
        // Taken out of the queue before it runs, because the operation may itself queue or drop
        // others and so invalidate a reference to the front entry.
        Operation next = std::move(queued_.front().op);
        queued_.pop_front();
        try {
            runExclusive(next);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace qtx
