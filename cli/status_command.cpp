// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "commands.h"
#include "exit_codes.h"
#include "permanent_claim.h"
#include "reader_run.h"

#include "frontend/journal_texts.h"
#include "frontend/reader_texts.h"
#include "gate/gated_operations.h"
#include "reader/reader_presence.h"
#include "service/database_queue.h"

#include <QCoreApplication>

namespace qtx::cli {

namespace {

// Looks at the reader once through the gate, then prints its state and what still waits in the
// journals for the database. The reader alone decides the exit code; the journal lines are
// information. A reader that stays busy ends the command early, before anything about the journals
// is printed. Results go to out, while the busy text and the advice for a reader that cannot be
// opened go to err.
class StatusCommand : public Command {
public:
    StatusCommand()
        : Command({
              .name = QStringLiteral("status"),
              .description = QCoreApplication::translate("cli", "Tells whether the reader is ready."),
              .exitCodes =
                  {
                      {Done, QCoreApplication::translate("cli", "the reader is ready")},
                      {UsageError,
                       QCoreApplication::translate("cli", "usage error: nothing was sent to the reader")},
                      {NoReader,
                       QCoreApplication::translate("cli", "no reader, or a reader that cannot be opened")},
                      {ReaderBusy,
                       QCoreApplication::translate("cli", "the reader stayed busy with another program")},
                      {NotPrinted, QCoreApplication::translate("cli", "the reader is ready, but standard "
                                                                      "output could not be written")},
                  },
              .endedCopyLines = EndedCopyLines::Show,
          })
    {}
    QString check(const QCommandLineParser& parser) override
    {
        if (!parser.positionalArguments().isEmpty())
            return QCoreApplication::translate("cli", "status takes no arguments.");
        return {};
    }

    // The window's idle check, once.
    int run(CommandContext& context) override
    {
        // Being a named local, the note lives until run returns, not just for this statement.
        const RunningPermanentReaderNote note(context);
        SayWhenReaderLockIsUnusable(context);
        // This has to come before the status is read below, because the connection only holds the
        // result of its last look. False means the look did not take place, so there is no fresh
        // status to print.
        if (!CheckReaderStatus(context.gate)) {
            context.err << ReaderBusyText() << Qt::endl;
            return ReaderBusy;
        }
        const ReaderStatus status = context.connection.readerStatus.status();
        context.out << ReaderStatusText(status) << Qt::endl;
        // Done whatever the status is, so waiting rows are also shown when the reader is missing.
        const WaitingRows rows = RowsWaitingInJournals(context.services.files, context.services.dataFolder);
        // The %n form of translate takes an int. The comparisons below use the uncast number.
        const int count = static_cast<int>(rows.rows);
        // One row has its own sentence; from two on, %n is replaced by the count and lets a
        // translation choose its plural form, so 3 gives "3 rows wait". With 0 rows neither
        // sentence is printed.
        if (rows.rows == 1)
            context.out << QCoreApplication::translate("cli",
                                                       "1 row waits in the journal for the database, read "
                                                       "at %1; permanent --database sends it and says why "
                                                       "it waits.")
                               .arg(QString::fromStdString(rows.oldest))
                        << Qt::endl;
        else if (rows.rows > 1)
            context.out << QCoreApplication::translate(
                               "cli",
                               "%n rows wait in the journal for the database, the oldest "
                               "read at %1; permanent --database sends them and says why "
                               "they wait.",
                               "rows waiting for the database", count)
                               .arg(QString::fromStdString(rows.oldest))
                        << Qt::endl;
        // Not tied to the count above: each reason gets a line of its own, and an empty list
        // prints nothing.
        for (const std::string& why : rows.why)
            context.out << QCoreApplication::translate("cli", "The station last said why they wait: %1")
                               .arg(QString::fromStdString(why))
                        << Qt::endl;
        // Shown, not written: only a permanent reader writes them.
        for (const QString& line : WaitingLinesReport(LinesOfEndedCopies(
                 context.services.files, context.services.dataFolder, context.services.journal.path())))
            context.out << line << Qt::endl;
        // The exit code is the same for a missing reader and one that cannot be opened, so the
        // status line and this advice are what tell them apart.
        if (status == ReaderStatus::CannotOpen)
            context.err << CannotOpenAdvice(CannotOpenCauseOfThisSystem()) << Qt::endl;
        // Waiting rows do not make the command fail: a ready reader with 5 rows waiting still
        // returns Done.
        return status == ReaderStatus::Ready ? Done : NoReader;
    }
};

} // namespace

// Hands the caller sole ownership through the base type, as StatusCommand is not visible outside
// this file.
std::unique_ptr<Command> MakeStatusCommand()
{
    return std::make_unique<StatusCommand>();
}

} // namespace qtx::cli
