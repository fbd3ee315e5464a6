// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/output_stream.h"

#include <QIODevice>
#include <QString>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace qtx::cli {

// One of the program's standard streams as the command line writes it. Each write
// (a text stream's flush: a line, or the lines of a help) is one message, which
// goes whole: a message the stream takes in part is finished before the next.
// A stream that takes nothing is waited for, or, once told to drop, the message
// is dropped and counted, and whenBack is told the count as soon as the stream
// takes bytes again.
class MessageStream final : public QIODevice {
public:
    explicit MessageStream(StandardStream which);

    // From now on a message the stream cannot take at once is dropped.
    void dropWhenFull() { drop_ = true; }
    // From now on a full stream is waited for again.
    void waitWhenFull() { drop_ = false; }
    // While waiting for the stream: the wait ends, the message unwritten, once this
    // turns true.
    void setEnded(std::function<bool()> ended) { ended_ = std::move(ended); }
    // Told how many messages were dropped, before the next one goes; returns
    // whether the count was said.
    void setWhenBack(std::function<bool(int dropped)> whenBack) { whenBack_ = std::move(whenBack); }
    // Told once what the system said when a write failed.
    void setWhenFailed(std::function<void(const std::string& why)> whenFailed)
    {
        whenFailed_ = std::move(whenFailed);
    }

    void writeMessage(std::string_view message);
    // Writes message when the stream takes some of it now, never dropping or
    // waiting; false when it took none.
    bool sendNow(std::string_view message);
    // Waits for the rest of a message begun.
    void finish();
    // Finishes a message begun and tells of the dropped ones, when the stream
    // takes bytes now; the loop of a long run calls it.
    void retry();
    // The count of messages dropped and not yet told, which is then told no more.
    int takeDropped();

    // What the system said when a write failed; empty while every write went.
    const std::string& failure() const { return failure_; }
    // The program was ended while a message waited for the stream.
    bool endedUnwritten() const { return endedUnwritten_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void waitUntilWritten(std::string_view message);
    // What the stream took of bytes; notes a closed stream and a failure.
    std::size_t send(std::string_view bytes);
    bool finishBegun();
    void tellDropped();
    bool gone() const { return closed_ || !failure_.empty(); }

    OutputStream stream_;
    bool drop_ = false;
    std::function<bool()> ended_ = [] { return false; };
    std::function<bool(int)> whenBack_;
    std::function<void(const std::string&)> whenFailed_;
    std::string begun_;
    int dropped_ = 0;
    bool closed_ = false;
    std::string failure_;
    bool endedUnwritten_ = false;
};

// The command line's two streams, data to out and errors to err, one line each.
// Until told otherwise a full stream is waited for (the program still ends when
// asked to). A long run lets them drop instead: what it prints must never hold up
// its reading, and its file and journal hold what the lines tell. A stream whose
// reader went away (a closed pipe, as when head has its lines) is no error: what
// follows is lost, and the program runs on.
class CommandOutput {
public:
    CommandOutput();
    CommandOutput(const CommandOutput&) = delete;
    CommandOutput& operator=(const CommandOutput&) = delete;

    QTextStream& out() { return out_; }
    QTextStream& err() { return err_; }

    // While waiting for a full stream: the wait ends once this turns true.
    void setEnded(const std::function<bool()>& ended);
    // From now on a message that a stream cannot take at once is dropped and
    // counted; the count is said on standard error once it takes bytes again,
    // and a failed write of standard output is said at once.
    void dropWhenFull();
    // The command's exit code once what it printed has gone, or its own code
    // when standard output could not be written: said with notPrinted(why).
    int end(int code, const std::function<QString(const QString& why)>& notPrinted);

private:
    QString outputFailure() const;

    MessageStream outStream_;
    MessageStream errStream_;
    QTextStream out_;
    QTextStream err_;
    QTimer retry_;
    bool failureSaid_ = false;
};

// What the command line says when standard output could not be written, why
// being what the system said.
QString NotPrintedText(const QString& why);

} // namespace qtx::cli
