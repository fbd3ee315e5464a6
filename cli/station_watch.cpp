// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "station_watch.h"

#include "frontend/reader_texts.h"
#include "system/reader_advice.h"

#include <QCoreApplication>

namespace qtx::cli {

namespace {

// Turns the frequent reports of a polling reader run into a few lines on err. The constructor
// hooks two listeners, one for the reader's status and one for a reader held elsewhere, and the
// destructor unhooks them. Each path remembers what it said last: the status path speaks only on a
// change, the busy path at the start of a hold, at intervals during it and at its end.
qint64 secondsSince(std::chrono::steady_clock::time_point start)
{
    // The cast drops the fraction, so 59.9 s reads as 59. The steady clock keeps the count right
    // when the system time is changed.
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// Both listeners hold this, so the object must stay where it is while they are set. The context
// and the run are kept by reference and must outlive it.
StationWatch::StationWatch(CommandContext& context, PermanentReaderRun& run) : context_(context), run_(run)
{
    context_.connection.readerStatus.setListener([this](ReaderStatus status) { readerLooked(status); });
    run_.setBusyListener([this](bool busy) { busyElsewhere(busy); });
}

StationWatch::~StationWatch()
{
    // Takes back both listeners, which would otherwise call into a destroyed object.
    context_.connection.readerStatus.setListener({});
    run_.setBusyListener({});
}

// Every poll looks at the reader; only a change is said.
void StationWatch::readerLooked(ReaderStatus status)
{
    // Unknown is skipped without touching said_, so NotFound, Unknown, NotFound is said once.
    if (status == ReaderStatus::Unknown || status == said_)
        return;
    switch (status) {
    case ReaderStatus::NotFound:
        context_.err << ReaderStatusText(status)
                     << QCoreApplication::translate("cli",
                                                    ". Plug the reader in; the permanent reader goes on "
                                                    "looking for it.")
                     << Qt::endl;
        break;
    case ReaderStatus::CannotOpen:
        context_.err << ReaderStatusText(status) << QStringLiteral(". ")
                     << CannotOpenAdvice(CannotOpenCauseOfThisSystem())
                     << QCoreApplication::translate("cli", " The permanent reader goes on trying.")
                     << Qt::endl;
        break;
    // Reached only after a failure was said, because said_ starts as Ready; a reader that is ready
    // from the start causes no line, and "again" is right here.
    case ReaderStatus::Ready:
        context_.err << QCoreApplication::translate("cli",
                                                    "Reader ready again; the permanent reader reads on.")
                     << Qt::endl;
        break;
    case ReaderStatus::Unknown:
        break;
    }
    said_ = status;
}

void StationWatch::busyElsewhere(bool busy)
{
    const auto now = std::chrono::steady_clock::now();
    // A report of not busy is said only when it ends a hold; heldSince_ doubles as the mark that
    // one was announced.
    if (!busy) {
        if (heldSince_)
            context_.err << QCoreApplication::translate("cli", "The reader is free again after %1 s; the "
                                                               "permanent reader reads on.")
                                .arg(secondsSince(*heldSince_))
                         << Qt::endl;
        // Clears the mark, so that the next hold is announced as a new one.
        heldSince_.reset();
        return;
    }
    if (!heldSince_) {
        // The first poll that could not run has waited for the lock already.
        heldSince_ = now - ReaderLockWait;
        // Counted from this line and not from heldSince_, so the first reminder comes a full
        // interval after the announcement. heldSaid_ means something only while heldSince_ is set.
        heldSaid_ = now;
        context_.err << QCoreApplication::translate("cli", "The reader is held by another program%1; the "
                                                           "permanent reader keeps trying until it is free.")
                            .arg(holderText())
                     << Qt::endl;
    } else if (now - heldSaid_ >= HeldReminder) {
        // Starts the next interval. Reminders depend on a busy report coming in: with reports 59 s
        // and 61 s after the last line, the second one speaks, and the next is due 60 s after
        // that.
        heldSaid_ = now;
        context_.err << QCoreApplication::translate("cli",
                                                    "The reader has been held by another program%1 for "
                                                    "%2 s; the permanent reader keeps trying.")
                            .arg(holderText())
                            .arg(secondsSince(*heldSince_))
                     << Qt::endl;
    }
}

// " (NAME, process PID)", as far as the system tells; empty when it does not.
QString StationWatch::holderText() const
{
    // A missing lock is treated like a holder that is not known: no text.
    const ReaderLock* lock = context_.services.readerLock;
    const std::optional<LockHolder> holder = lock ? lock->holder() : std::nullopt;
    if (!holder)
        return {};
    // The third argument is a note for translators and is not printed.
    const QString process =
        QCoreApplication::translate("cli", "process %1", "the program that holds the reader")
            .arg(holder->processId);
    // Both forms begin with a space because they are put directly after the word "program": "
    // (process 4711)", or " (editor, process 4711)" when the name is known.
    if (holder->name.empty())
        return QStringLiteral(" (%1)").arg(process);
    // Both values are filled in with one call, so a percent sign and digit inside the program's
    // name are not taken for a placeholder here.
    return QStringLiteral(" (%1, %2)").arg(QString::fromStdString(holder->name), process);
}

} // namespace qtx::cli
