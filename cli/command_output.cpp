// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "command_output.h"

#include "exit_codes.h"

#include <QCoreApplication>

#include <chrono>
#include <utility>

namespace qtx::cli {

namespace {

// Carries what a command prints to standard output and standard error without letting an unread
// stream hold up a long run. Text goes from a QTextStream through writeData to writeMessage, which
// either waits for the stream or, in drop mode, sends what it can, keeps the rest in begun_ and
// counts what it leaves out. Both streams report their counts on standard error, so a row count
// refused there keeps later rows from being printed too. end() belongs after the last output: it
// flushes, tells the remaining counts and settles the exit code.
constexpr std::chrono::milliseconds WaitStep{20};
// How long the last lines of a long run that drops may wait for their reader.
constexpr std::chrono::seconds LastLinesWait{1};

// Lines given straight to a MessageStream bypass QTextStream, so their line end and encoding are
// added here.
std::string utf8(const QString& line)
{
    return (line + u'\n').toStdString();
}

// "1 message" has a text of its own: the program's English has no plural forms.
QString droppedMessagesText(int count)
{
    if (count == 1)
        return QCoreApplication::translate("cli", "1 message could not be written to standard error, which "
                                                  "was not read; it was left out.");
    return QCoreApplication::translate("cli",
                                       "%n messages could not be written to standard error, which was not "
                                       "read; they were left out.",
                                       "messages left out", count);
}

QString droppedRowsText(int count)
{
    if (count == 1)
        return QCoreApplication::translate("cli", "1 row could not be printed on standard output, which was "
                                                  "not read; it was left out. Its card was read as ever.");
    return QCoreApplication::translate("cli",
                                       "%n rows could not be printed on standard output, which was not "
                                       "read; they were left out. Their cards were read as ever.",
                                       "rows left out", count);
}

} // namespace

MessageStream::MessageStream(StandardStream which) : stream_(which)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 MessageStream::writeData(const char* data, qint64 size)
{
    writeMessage(std::string_view(data, static_cast<std::size_t>(size)));
    // The full size is returned even for a dropped or lost message, so QTextStream sees no write
    // error; a failure is kept in failure_ instead.
    return size;
}

void MessageStream::writeMessage(std::string_view message)
{
    if (gone() || message.empty())
        return;
    if (!drop_) {
        finish();
        waitUntilWritten(message);
        return;
    }
    if (finishBegun())
        tellDropped();
    // begun_ is checked again because tellDropped may just have left the rest of its own count
    // there. While a count is untold, new messages are dropped too: with dropped_ at 3 and the
    // count refused, this one makes 4.
    if (!begun_.empty() || dropped_ > 0 || !sendNow(message))
        ++dropped_;
}

bool MessageStream::sendNow(std::string_view message)
{
    if (gone() || !finishBegun())
        return false;
    const std::size_t taken = send(message);
    if (taken == 0)
        return false;
    // If 12 bytes of a 30-byte message were taken, the last 18 wait here and go before anything
    // else; a message taken whole leaves begun_ empty.
    begun_.assign(message.substr(taken));
    return true;
}

void MessageStream::retry()
{
    if (finishBegun())
        tellDropped();
}

int MessageStream::takeDropped()
{
    return std::exchange(dropped_, 0);
}

void MessageStream::finish()
{
    // The exchanged string lives until the call returns, so the view of it stays valid. begun_ is
    // already empty by then, so a rest given up during the wait is not tried again.
    if (!begun_.empty())
        waitUntilWritten(std::exchange(begun_, {}));
}

void MessageStream::waitUntilWritten(std::string_view message)
{
    std::string_view rest = message;
    while (!rest.empty() && !gone()) {
        rest.remove_prefix(send(rest));
        if (rest.empty() || gone())
            return;
        // Asked only after a send, so even an ended program tries the message once.
        if (ended_()) {
            endedUnwritten_ = true;
            return;
        }
        stream_.waitUntilWritable(WaitStep);
    }
}

std::size_t MessageStream::send(std::string_view bytes)
{
    const StreamWrite written = stream_.write(bytes);
    closed_ = closed_ || written.closed;
    if (!written.failure.empty() && failure_.empty()) {
        failure_ = written.failure;
        if (whenFailed_)
            whenFailed_(failure_);
    }
    return written.taken;
}

// True when nothing is left of a message begun.
bool MessageStream::finishBegun()
{
    if (!begun_.empty() && !gone())
        begun_.erase(0, send(begun_));
    // A gone stream counts as finished, so that a rest it can no longer take does not hold up the
    // caller.
    return begun_.empty() || gone();
}

// The count goes first, so that what follows is read as what came after the gap;
// a count the stream does not take is kept for the next time.
void MessageStream::tellDropped()
{
    if (dropped_ > 0 && whenBack_ && whenBack_(dropped_))
        dropped_ = 0;
}

CommandOutput::CommandOutput()
    : outStream_(StandardStream::Output), errStream_(StandardStream::Error), out_(&outStream_),
      err_(&errStream_)
{
    // A count that the stream did not take is kept for the next time.
    errStream_.setWhenBack(
        [this](int dropped) { return errStream_.sendNow(utf8(droppedMessagesText(dropped))); });
    outStream_.setWhenBack(
        [this](int dropped) { return errStream_.sendNow(utf8(droppedRowsText(dropped))); });
    // The timer is started only by dropWhenFull, and end() takes its running as the sign of drop
    // mode. It retries standard error alone; a row count waits for the next row or for end().
    retry_.setInterval(250);
    QObject::connect(&retry_, &QTimer::timeout, [this] { errStream_.retry(); });
}

void CommandOutput::setEnded(const std::function<bool()>& ended)
{
    outStream_.setEnded(ended);
    errStream_.setEnded(ended);
}

void CommandOutput::dropWhenFull()
{
    outStream_.dropWhenFull();
    errStream_.dropWhenFull();
    outStream_.setWhenFailed([this](const std::string& why) {
        failureSaid_ = true;
        errStream_.writeMessage(utf8(
            QCoreApplication::translate("cli", "Standard output cannot be written (%1); the rows are not "
                                               "printed from now on. The cards are read as ever.")
                .arg(QString::fromLocal8Bit(why.c_str()))));
    });
    retry_.start();
}

int CommandOutput::end(int code, const std::function<QString(const QString& why)>& notPrinted)
{
    out_.flush();
    err_.flush();
    if (retry_.isActive()) {
        // The last lines of a long run that drops get a short wait for their reader.
        retry_.stop();
        const auto deadline = std::chrono::steady_clock::now() + LastLinesWait;
        // This replaces the condition given to setEnded. The deadline is fixed once, so the last
        // messages on standard error share one second rather than getting one each.
        errStream_.setEnded([deadline] { return std::chrono::steady_clock::now() >= deadline; });
        errStream_.waitWhenFull();
    }
    errStream_.finish();
    if (const int messages = errStream_.takeDropped())
        errStream_.writeMessage(utf8(droppedMessagesText(messages)));
    if (const int rows = outStream_.takeDropped())
        errStream_.writeMessage(utf8(droppedRowsText(rows)));
    const QString failure = outputFailure();
    if (!failure.isEmpty() && !failureSaid_)
        errStream_.writeMessage(utf8(notPrinted(failure)));
    // Only Done gives way to NotPrinted; another code, such as NotDone, tells more and stays.
    // outputFailure does not look at a closed stream, so that alone leaves the code unchanged.
    if (!failure.isEmpty() && code == Done)
        return NotPrinted;
    return code;
}

QString CommandOutput::outputFailure() const
{
    if (!outStream_.failure().empty())
        return QString::fromLocal8Bit(outStream_.failure().c_str());
    if (outStream_.endedUnwritten())
        return QCoreApplication::translate("cli", "the program was made to end before it was read");
    return {};
}

QString NotPrintedText(const QString& why)
{
    return QCoreApplication::translate("cli", "Standard output could not be written (%1); what the command "
                                              "printed is lost.")
        .arg(why);
}

} // namespace qtx::cli
