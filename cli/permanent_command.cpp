// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "commands.h"
#include "exit_codes.h"
#include "loop_ticker.h"
#include "permanent_claim.h"
#include "reader_run.h"
#include "station_watch.h"

#include "card/time_text.h"
#include "database/connection_text.h"
#include "database/postgres_destination.h"
#include "frontend/journal_texts.h"
#include "frontend/result_path.h"
#include "gate/gated_operations.h"
#include "loop_ticker.h"
#include "service/permanent_reader.h"
#include "service/record_formats.h"
#include "service/recovery.h"
#include "service/station_keys.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <vector>

namespace qtx::cli {

namespace {

// Why lines wait, in one line that says what to do. What became of the file is
// looked at first: a folder, a device or a pipe laid in its place, a file system
// mounted read-only, a file that has gone.
QString waitingText(ResultFileFailure failure, const QString& file)
{
    // The tests go from what can be seen on the disk to what the writer reported, and the first
    // that fits decides; so a folder at the file's place is named even when the failure says
    // CannotOpen. The state seen here may differ from that at the moment of the failed write.
    const QFileInfo info(file);
    const QFileInfo folder(info.absolutePath());
    if (info.isDir())
        return QCoreApplication::translate("cli",
                                           "A folder lies at the result file's place %1; the lines wait. "
                                           "Move it away.")
            .arg(file);
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate(
                   "cli", "Something other than a file (a device, a pipe or a socket) lies at "
                          "the result file's place %1; the lines wait. Put the file back.")
            .arg(file);
    // A file held by another program keeps its own text even on a read-only mount. The folder has
    // to exist before its file system is asked about; a missing one is told further down.
    if (failure != ResultFileFailure::HeldByOtherProgram && folder.isDir() &&
        QStorageInfo(folder.absoluteFilePath()).isReadOnly())
        return QCoreApplication::translate("cli", "The result file %1 lies on a file system that is mounted "
                                                  "read-only; the lines wait. Mount it for writing.")
            .arg(file);
    switch (failure) {
    case ResultFileFailure::HeldByOtherProgram:
        return QCoreApplication::translate("cli",
                                           "The result file %1 is held by another program (an office suite "
                                           "or another program that writes to it); its lines wait. "
                                           "Close it there.")
            .arg(file);
    case ResultFileFailure::CannotOpen:
        // The causes are told from the outside in: the folder, then the file, then the permission,
        // and another program only when none of these explains it.
        if (!folder.isDir())
            return QCoreApplication::translate("cli",
                                               "The folder %1 of the result file is missing; the lines "
                                               "wait. Create it.")
                .arg(QDir::toNativeSeparators(folder.filePath()));
        // A missing file counts as gone only in a folder where it could be made; in one without
        // write permission the permission text below is the one that helps.
        if (!info.exists() && folder.isWritable())
            return QCoreApplication::translate("cli",
                                               "The result file %1 has gone since the lines before went into "
                                               "it; the lines wait for it to come back. Put it back.")
                .arg(file);
        // For a file that is there its own permission counts; for a missing one the folder's,
        // since making it needs that.
        if (info.exists() ? !info.isWritable() : !folder.isWritable())
            return QCoreApplication::translate("cli",
                                               "No permission to write the result file %1; the lines wait. "
                                               "Let this user write it.")
                .arg(file);
        return QCoreApplication::translate("cli",
                                           "The result file %1 cannot be opened; another program may hold "
                                           "it. The lines wait.")
            .arg(file);
    case ResultFileFailure::CannotWrite:
    case ResultFileFailure::None:
        break;
    }
    return QCoreApplication::translate("cli",
                                       "The result file %1 could not be written; the disk may be full. "
                                       "The lines wait. Make room on the disk.")
        .arg(file);
}

// Where a card presented again has its lines, as its row says it: data, the
// same in every language.
const char* PlaceWord(const ExpectedCard& where)
{
    // The empty place is tested first, as it means that the lines are in no file yet; only then
    // does recoveryFile tell the two kinds of file apart. The words stand in the same column as
    // those of LinesWord().
    return where.place.empty() ? "waiting" : where.recoveryFile ? "recovered" : "written";
}

const char* LinesWord(CardLines lines)
{
    switch (lines) {
    case CardLines::Written:
        return "written";
    case CardLines::Unconfirmed:
        return "unconfirmed";
    case CardLines::Waiting:
        break;
    }
    return "waiting";
}

// The card numbers, in the order they were read.
QString NumbersText(const std::vector<int>& numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(QStringLiteral(", "));
}

// What the permanent reader tells, as lines: one a card on out, a warning on err
// when lines have to wait or a card goes without its signal. It keeps count of
// the cards that the station's end has to name.
class TerminalPermanentReader : public PermanentReaderEvents {
public:
    TerminalPermanentReader(CommandContext& context, QString file) : context_(context), file_(std::move(file))
    {}

    void cardRead(int cardNumber, int punches, CardLines lines) override
    {
        // Scripts parse these rows: their words are data, the same in every language.
        context_.out << cardNumber << '\t' << punches << '\t' << LinesWord(lines) << Qt::endl;
        // A card refused earlier has its lines kept now, so the end no longer names it: card 7 in
        // notKept_ leaves it here. Without this the run would still end with CardsNotKept. For a
        // number that is not in the list nothing happens.
        std::erase(notKept_, cardNumber);
        // The event brings no reason of its own, so the one that linesWaiting() stored last is
        // said again.
        if (lines == CardLines::Waiting)
            warn(lastFailure_);
    }
    // Its lines were kept before: the row says where they are, and so does err.
    void cardPresentedAgain(int cardNumber, int punches, const ExpectedCard& where, bool signalled) override
    {
        context_.out << cardNumber << '\t' << punches << '\t' << PlaceWord(where) << Qt::endl;
        // Without a signal the card stays in whichever list it is in, and end() still names it.
        if (signalled) {
            std::erase(notKept_, cardNumber);
            std::erase(signalFailed_, cardNumber);
        }
        // Once true it stays true: one such card is enough for end() to raise the exit code to at
        // least NotDone.
        recoveredAgain_ = recoveredAgain_ || where.recoveryFile;
        const QString place = QDir::toNativeSeparators(QString::fromStdString(where.place));
        // The same three cases in the same order as in PlaceWord(), so the row on out and the line
        // on err agree.
        const QString lines =
            where.place.empty()
                ? QCoreApplication::translate("cli", "its lines wait in the journal for the result file.")
            : where.recoveryFile
                ? QCoreApplication::translate("cli", "its lines are in the recovery file %1: add them to the "
                                                     "result file by hand.")
                      .arg(place)
                : QCoreApplication::translate("cli", "its lines are in the result file %1.").arg(place);
        // The number goes in first and the lines last. The path within them may hold a percent
        // sign and a digit, which a later arg() would take for a place to fill.
        context_.err << (signalled ? QCoreApplication::translate("cli", "Card %1 was presented again and "
                                                                        "signalled, with no second line; %2")
                                   : QCoreApplication::translate("cli", "Card %1 was presented again but not "
                                                                        "signalled: present it once more. "
                                                                        "No second line; %2"))
                            .arg(cardNumber)
                            .arg(lines)
                     << Qt::endl;
    }
    void cardSignalFailed(int cardNumber) override
    {
        // Each card is listed once, at the place of its first failure: failures of 12, 15 and 12
        // end as "12, 15", and the final text speaks of two cards.
        if (std::find(signalFailed_.begin(), signalFailed_.end(), cardNumber) == signalFailed_.end())
            signalFailed_.push_back(cardNumber);
        context_.err << QCoreApplication::translate("cli",
                                                    "Card %1 was not signalled: the reader went away or "
                                                    "did not take the signal. Its lines are kept; "
                                                    "present it again as the next card, and it is "
                                                    "signalled without a second line.")
                            .arg(cardNumber)
                     << Qt::endl;
    }
    void journalUnavailable(const std::string& why) override
    {
        context_.err << JournalUnavailableText(why) << Qt::endl;
    }
    void journalBack() override { context_.err << JournalBackText() << Qt::endl; }
    void cardNotSignalled(int cardNumber, const std::string& journalWhy, ResultFileFailure failure) override
    {
        // Listed once however often it is refused, since end() counts this list and joins it into
        // its text. The card leaves the list when cardRead() or a signalled cardPresentedAgain()
        // tells of it.
        if (std::find(notKept_.begin(), notKept_.end(), cardNumber) == notKept_.end())
            notKept_.push_back(cardNumber);
        context_.err << CardNotSignalledText(cardNumber, journalWhy, failure) << Qt::endl;
        if (failure != ResultFileFailure::None)
            warn(failure);
    }
    void journalNotEmptied(const std::string& why) override
    {
        context_.err << JournalNotEmptiedText(why) << Qt::endl;
    }
    // The station may run on a system without logind, or one that refuses: a
    // note, and the reader runs on.
    void computerMaySleep() override
    {
        context_.err << QCoreApplication::translate(
                            "cli", "The computer could not be kept awake and may go to sleep while the "
                                   "permanent reader runs; turn automatic sleep off in its power settings.")
                     << Qt::endl;
    }
    // Once for each new reason; a card whose lines join the wait says it again.
    void linesWaiting(ResultFileFailure failure) override
    {
        if (failure != lastFailure_)
            warn(failure);
        lastFailure_ = failure;
    }

    // Cards whose lines are in no file, as their last reading left them.
    const std::vector<int>& notKept() const { return notKept_; }
    // Cards whose lines are kept but whose signal failed, not presented again since.
    const std::vector<int>& signalFailed() const { return signalFailed_; }
    // A card presented again has its lines in a recovery file.
    bool recoveredAgain() const { return recoveredAgain_; }

private:
    void warn(ResultFileFailure failure) { context_.err << waitingText(failure, file_) << Qt::endl; }

    CommandContext& context_;
    QString file_;
    ResultFileFailure lastFailure_ = ResultFileFailure::None;
    // Both lists keep the order in which the cards failed, which is the order the final texts name
    // them in.
    std::vector<int> notKept_;
    std::vector<int> signalFailed_;
    bool recoveredAgain_ = false;
};

// What the database's queue tells, on err: when rows start to wait, every
// minute while they do, and when they are all in.
class TerminalDatabaseQueue : public DatabaseQueueEvents {
public:
    explicit TerminalDatabaseQueue(CommandContext& context) : context_(context) {}

    void rowsWaiting(std::size_t rows, const std::string& since, const std::string& why) override
    {
        // "1 row" has a text of its own: the program's English has no plural forms.
        const int count = static_cast<int>(rows);
        const QString text =
            rows == 1
                ? QCoreApplication::translate("cli", "1 row waits for the database since %1: %2. It stays in "
                                                     "the journal and goes as soon as the database takes it.")
                : QCoreApplication::translate("cli",
                                              "%n rows wait for the database since %1: %2. They stay in the "
                                              "journal and go as soon as the database takes them.",
                                              "rows waiting for the database", count);
        // The form of arg() with two values fills both in one pass, so a percent sign and a digit
        // in the reason the database gave stay as they are.
        context_.err << text.arg(QString::fromStdString(since), QString::fromStdString(why)) << Qt::endl;
    }
    void rowsArrived() override
    {
        context_.err << QCoreApplication::translate("cli", "Every row that waited is in the database now.")
                     << Qt::endl;
    }
    // The row is still in the journal when the run ends, so run() counts it as waiting and returns
    // at least LinesInJournal.
    void rowConflicts(const DatabaseRow& row) override
    {
        context_.err << QCoreApplication::translate(
                            "cli",
                            "The database holds record %1 of this station (card %2 here) with other "
                            "content already: the row stays in the journal and is not sent again in this "
                            "run. Was the data folder restored from a backup?")
                            .arg(row.record)
                            .arg(row.cardNumber)
                     << Qt::endl;
    }

private:
    CommandContext& context_;
};

std::string ReadAtText(const Clock& clock)
{
    const LocalTime now = clock.now();
    // The sign is written on its own and the digits come from the absolute value. At -210 minutes,
    // 210 / 60 and 210 % 60 give -03:30; at -30 the hours are 0, which would carry no sign, and
    // the text is still -00:30.
    const int offset = std::abs(now.utcOffsetMinutes);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second, now.utcOffsetMinutes < 0 ? '-' : '+', offset / 60,
                  offset % 60);
    return text;
}

// Counts from a start that has no meaning, so only differences between two values say something.
// Setting the computer's time does not move it, and the destination and the queue are both given
// this one, so their times compare.
long long SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// check() turns the arguments into the fields below, and run() relies on them. run() first takes
// what must be had before a card is read, then serves the reader and the database in one loop, and
// last goes through end(), which saves what still waits and works out the exit code.
class PermanentCommand : public Command {
public:
    PermanentCommand()
        : Command({
              .name = QStringLiteral("permanent"),
              .description =
                  QCoreApplication::translate("cli", "Reads every card presented from now on once and "
                                                     "appends its lines to FILE, until ended by a signal "
                                                     "or Ctrl+C."),
              .arguments = {{QStringLiteral("FILE"),
                             QCoreApplication::translate("cli",
                                                         "The result file; none with --database alone."),
                             QStringLiteral("[FILE]")}},
              .options =
                  {{QStringLiteral("format"),
                    QCoreApplication::translate("cli", "event-centre (one line a card, the default) or "
                                                       "si-reader (one line a punch)."),
                    QStringLiteral("event-centre|si-reader"), QStringLiteral("event-centre")},
                   {QStringLiteral("database"),
                    QCoreApplication::translate(
                        "cli", "Also writes every card, exactly once, into the table qtx_readout of this "
                               "PostgreSQL database: a libpq connection string or URI, without a "
                               "password (that goes in ~/.pgpass, PGPASSFILE or a pg_service file)."),
                    QStringLiteral("CONNINFO")},
                   {QStringLiteral("station"),
                    QCoreApplication::translate("cli", "The station's name in the database's rows, "
                                                       "unique among the event's stations (default: the "
                                                       "computer's name)."),
                    QStringLiteral("NAME")}},
              .exitCodes =
                  {
                      {Done, QCoreApplication::translate("cli", "every card's lines are in the result file")},
                      {NotDone, QCoreApplication::translate(
                                    "cli", "some lines are in a recovery file, named on standard error")},
                      {UsageError,
                       QCoreApplication::translate(
                           "cli", "usage error: nothing was sent to the reader; also a connection "
                                  "string that cannot be read or holds a password, and a table of "
                                  "another schema version")},
                      {ReaderBusy, QCoreApplication::translate(
                                       "cli", "another permanent reader runs on this computer, or "
                                              "who reads permanently cannot be established")},
                      {LinesInJournal, QCoreApplication::translate(
                                           "cli", "some lines are in no file yet, or some rows not in the "
                                                  "database yet: they wait in the journal for the next "
                                                  "start")},
                      {CardsNotKept, QCoreApplication::translate("cli", "some cards were not signalled and "
                                                                        "their lines are in no file: present "
                                                                        "them again")},
                      // When several hold, the highest.
                      {NotPrinted, QCoreApplication::translate("cli", "every card's lines are in the result "
                                                                      "file, but standard output could not "
                                                                      "be written")},
                  },
              .endedCopyLines = EndedCopyLines::Recover,
          })
    {}
    // The file and the journal hold what the rows tell: a reader of out or err
    // that does not keep up never holds the station up.
    bool leavesOutUnreadOutput() const override { return true; }
    QString check(const QCommandLineParser& parser) override
    {
        const QStringList arguments = parser.positionalArguments();
        const bool database = parser.isSet(QStringLiteral("database"));
        // A file, a database or both will do. Nothing at all, two files and an empty file name are
        // refused; the empty name is refused even with --database, for an empty file_ stands for
        // no file later on.
        if (arguments.size() > 1 || (arguments.isEmpty() && !database) ||
            (!arguments.isEmpty() && arguments.first().isEmpty()))
            return QCoreApplication::translate("cli", "permanent takes one result file, a database "
                                                      "(--database CONNINFO), or both.");
        if (database) {
            database_ = true;
            conninfo_ = parser.value(QStringLiteral("database")).toStdString();
            const ConnectionText checked = CheckConnectionText(conninfo_);
            if (!checked.refusal.empty())
                return QString::fromStdString(checked.refusal);
            // Without --station the computer's name is used. It goes through the test below as
            // well, so a computer without a name needs the option.
            station_ = parser.isSet(QStringLiteral("station")) ? parser.value(QStringLiteral("station"))
                                                               : QSysInfo::machineHostName();
            // Trimmed for the test only: a name of blanks is refused, but station_ keeps the
            // blanks around a name as they were given.
            if (station_.trimmed().isEmpty())
                return QCoreApplication::translate("cli", "--station needs a name.");
        } else if (parser.isSet(QStringLiteral("station"))) {
            return QCoreApplication::translate("cli", "--station names the station in a database: give "
                                                      "--database as well.");
        }
        // With the database alone there is no file to write in a format, so --format is not looked
        // at, and file_ stays empty.
        if (arguments.isEmpty()) {
            format_ = RecordFormat::EventCentre;
            return {};
        }
        // When --format is not given, value() returns the option's default, event-centre, so no
        // result here means a word that RecordFormatNames does not hold.
        const std::optional<RecordFormat> format =
            ValueNamed<RecordFormat>(RecordFormatNames, parser.value(QStringLiteral("format")).toStdString());
        if (!format)
            return QCoreApplication::translate("cli", "--format is event-centre or si-reader.");
        const ResultPathChoice chosen = ChooseResultPath(arguments.first());
        if (!chosen.refusal.isEmpty())
            return chosen.refusal;
        // The chosen path and not the argument is used from here on, for the reader, the messages
        // and the recovery file.
        file_ = chosen.path;
        format_ = *format;
        return {};
    }
    int run(CommandContext& context) override
    {
        // Asked before the claim, since a station may wait there for as long as it is refused, and
        // waiting would not bring a data folder.
        if (!HasDataFolderForJournal(context))
            return UsageError;
        // Declared before everything that reads or writes cards. Locals go in reverse order, so
        // the claim is given up only after the watch, the run, the queue and the reader are gone.
        const auto owner = ClaimPermanentReading(context, file_);
        if (!owner)
            return ReaderBusy;
        SayWhenReaderLockIsUnusable(context);
        TerminalPermanentReader events(context, file_);
        ResultFileWriter resultFile(context.services.files, context.services.codePage);
        const Clock& clock = context.services.clock;
        PermanentReader reader(
            context.connection, events, [&clock] { return MsToTimeText(CurrentTimeOfDayMs(clock)); },
            context.services.dates, resultFile, context.services.journal, context.services.keepAwake);
        reader.choose(file_.toStdString(), format_);
        StationKeys keys(context.services.files, context.services.dataFolder);
        TerminalDatabaseQueue queueEvents(context);
        // Out here and not in the if block below, because the reader and the loop use them until
        // the end. The queue works on destination, so destination is declared first and goes last.
        std::optional<PostgresDestination> destination;
        std::optional<DatabaseQueue> queue;
        if (database_) {
            // Asked before the queue is made and the run started: the database knows a row by the
            // station's record number, so without numbers that can be kept no card is read.
            if (!keys.open()) {
                context.err << QCoreApplication::translate("cli",
                                                           "The station's record numbers cannot be kept: "
                                                           "%1. No card is read.")
                                   .arg(QString::fromStdString(keys.error()))
                            << Qt::endl;
                return UsageError;
            }
            destination.emplace(conninfo_, SteadyMs);
            queue.emplace(
                context.services.journal, *destination, keys, station_.toStdString(), queueEvents,
                [&clock] { return MsToTimeText(CurrentTimeOfDayMs(clock)); }, SteadyMs);
            reader.useDatabase(*queue, [&clock] { return ReadAtText(clock); });
        }
        LoopTicker ticker(context.gate);
        PermanentReaderRun run(reader, context.gate, ticker);
        const StationWatch watch(context, run);
        run.startOrStop();
        // The lines are saved on the request itself, as soon as a running poll
        // has ended: a closed console leaves no time for another one.
        std::optional<int> code;
        // The program's main function calls this when a shutdown is requested, while the loop
        // below may be anywhere in its wait. It holds references to locals of run(), which is why
        // it is emptied before they go.
        context.whenEnding = [&] {
            // With Queue a request that comes during a poll waits for it rather than being
            // dropped. Saving needs the files but not the reader, hence no reader lock.
            context.gate.run([&] { code = end(context, reader, events); },
                             {.whenBusy = WhenBusy::Queue, .readerLock = ReaderLockUse::None});
        };
        // Either is enough: code is set once the ending has run, and endRequested() is true from
        // the request on, even while the ending is still queued.
        const auto ended = [&] { return code.has_value() || context.endRequested(); };
        // The first poll at once, the next ones an interval after each.
        run.tick();
        // The database's steps between the reader's polls: a batch's answer, or a
        // connection's next step, is taken in as it comes.
        const auto databaseStep = [&] {
            if (queue)
                queue->poll();
        };
        while (!ended()) {
            // False does not always mean the end. With no tick asked for, the wait returns after
            // one step, and the loop comes round again about every 20 ms, so the database's queue
            // goes on even while the reader is not polled.
            if (ticker.waitForTick(ended, databaseStep))
                run.tick();
            // A table of another version ends the whole run, reader included. The way out still
            // goes through end(), so lines that wait are saved first.
            if (queue && queue->wrongSchema())
                break;
        }
        context.whenEnding = {};
        // When the shutdown request has run end() already, its code is taken, as a second call
        // would say everything on err again. After wrongSchema(), or a request whose ending has
        // not run, it runs here.
        const int ending = code ? *code : end(context, reader, events);
        if (queue && queue->wrongSchema()) {
            context.err << QCoreApplication::translate("cli", "The database's table is of another version: "
                                                              "%1. The rows stay in the journal.")
                               .arg(QString::fromStdString(destination->why()))
                        << Qt::endl;
            return UsageError;
        }
        // Rows whose key the table holds with other content wait as well.
        const std::size_t waiting = queue ? context.services.journal.rowsWaiting() : 0;
        const int count = static_cast<int>(waiting);
        if (waiting > 0) {
            context.err << (waiting == 1 ? QCoreApplication::translate(
                                               "cli", "1 row waits in the journal for the database; the next "
                                                      "start of permanent --database sends it.")
                                         : QCoreApplication::translate(
                                               "cli",
                                               "%n rows wait in the journal for the database; the next "
                                               "start of permanent --database sends them.",
                                               "rows left when permanent ends", count))
                        << Qt::endl;
            // Rows in the journal raise the code but do not lower it: 0 or 1 becomes 5, while 6,
            // for cards whose lines are nowhere, stays.
            return std::max(ending, static_cast<int>(LinesInJournal));
        }
        return ending;
    }

private:
    // One last write, then the recovery file, as the window does when it is made
    // to end; then where every card's lines are, in the exit code as on err.
    int end(CommandContext& context, PermanentReader& reader, const TerminalPermanentReader& events)
    {
        // The saving comes first, since it may still bring lines into a file; its 0, 1 or 5 is
        // then only raised by the tests below.
        int code = saveWaitingLines(context, reader);
        // A card presented again keeps its lines where they were, as its row said.
        if (events.recoveredAgain())
            code = std::max(code, static_cast<int>(NotDone));
        // Lines left by copies that ended earlier count as well: with this run's own lines in a
        // recovery file, 1 becomes 5.
        if (reader.endedCopyLinesWaiting())
            code = std::max(code, static_cast<int>(LinesInJournal));
        // Said but not counted: the lines of these cards are kept, so the exit code stays as it
        // is.
        if (const std::vector<int>& failed = events.signalFailed(); !failed.empty())
            context.err << signalFailedAtEnd(static_cast<int>(failed.size())).arg(NumbersText(failed))
                        << Qt::endl;
        const std::vector<int>& notKept = events.notKept();
        if (notKept.empty())
            return code;
        context.err << notKeptAtEnd(static_cast<int>(notKept.size())).arg(NumbersText(notKept)) << Qt::endl;
        // No max() is needed, as code is 0, 1 or 5 here and this is 6.
        return CardsNotKept;
    }

    int saveWaitingLines(CommandContext& context, PermanentReader& reader)
    {
        if (reader.pendingLineCount() == 0)
            return Done;
        // Taken before the rescue, which can change the number: three lines that go into a
        // recovery file are to be told as three, whatever is still pending afterwards.
        const int count = static_cast<int>(reader.pendingLineCount());
        const std::string recovery = reader.rescuePendingLines(
            RecoveryPlacesNow(context.services.clock, file_.toStdString(), context.services.dataFolder));
        // No line left and no recovery file means that the last try got them all into the result
        // file.
        if (reader.pendingLineCount() == 0 && recovery.empty())
            return Done;
        // A path here means that the lines are in a file, to be added by hand, and the code is 1.
        // Without one they stay in the journal for the next start, and it is 5.
        if (!recovery.empty()) {
            context.err << notWritten(count).arg(file_, QString::fromStdString(recovery)) << Qt::endl;
            return NotDone;
        }
        context.err << notWrittenAnywhere(count).arg(file_) << Qt::endl;
        return LinesInJournal;
    }

    // In the text for one card %1 is its number, in the other it is the list. The caller can fill
    // both the same way, because NumbersText() of one number is that number alone.
    static QString signalFailedAtEnd(int cards)
    {
        if (cards == 1)
            return QCoreApplication::translate("cli", "Card %1 was never signalled; its lines are kept. "
                                                      "Presented again as the next card to a permanent "
                                                      "reader, it is signalled without a second line.");
        return QCoreApplication::translate(
            "cli",
            "%n cards were never signalled: %1. Their lines are kept; presented "
            "again as the next card to a permanent reader, each is signalled "
            "without a second line.",
            "the cards left when permanent ends", cards);
    }
    static QString notKeptAtEnd(int cards)
    {
        if (cards == 1)
            return QCoreApplication::translate("cli", "Card %1 was not signalled and its lines are in no "
                                                      "file: present it again to a permanent reader.");
        return QCoreApplication::translate("cli",
                                           "%n cards were not signalled and their lines are in no file: %1. "
                                           "Present them again to a permanent reader.",
                                           "the cards left when permanent ends", cards);
    }

    // "1 line" has a text of its own: the program's English has no plural forms.
    static QString notWritten(int lines)
    {
        // %1 is the result file and %2 the recovery file in both texts, so that one call of arg()
        // serves either.
        if (lines == 1)
            return QCoreApplication::translate("cli",
                                               "1 line could not be written to %1; it is in %2. Add it to "
                                               "the result file by hand.");
        return QCoreApplication::translate("cli",
                                           "%n lines could not be written to %1; they are in %2. Add them "
                                           "to the result file by hand.",
                                           "the lines left when permanent ends", lines);
    }
    // Lines no file takes stay in the journal.
    static QString notWrittenAnywhere(int lines)
    {
        if (lines == 1)
            return QCoreApplication::translate("cli", "1 line could not be written to %1, nor to a recovery "
                                                      "file; it stays in the journal, and the next start "
                                                      "writes it.");
        return QCoreApplication::translate("cli",
                                           "%n lines could not be written to %1, nor to a recovery file; "
                                           "they stay in the journal, and the next start writes them.",
                                           "the lines left when permanent ends", lines);
    }

    // Empty when only a database is given, otherwise the path that ChooseResultPath() gave.
    QString file_;
    RecordFormat format_ = RecordFormat::EventCentre;
    bool database_ = false;
    // Filled only with --database, as is station_; run() looks at database_ before it uses either.
    std::string conninfo_;
    QString station_;
};

} // namespace

std::unique_ptr<Command> MakePermanentCommand()
{
    return std::make_unique<PermanentCommand>();
}

} // namespace qtx::cli
