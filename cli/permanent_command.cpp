#include "commands.h"
#include "exit_codes.h"

#include "card/time_text.h"
#include "frontend/recovery_places.h"
#include "service/permanent_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <thread>

namespace qtx::cli {

namespace {

// Why lines wait, in one line that says what to do.
QString waitingText(ResultFileFailure failure, const QString& file)
{
    const QFileInfo info(file);
    const QFileInfo folder(info.absolutePath());
    switch (failure) {
    case ResultFileFailure::HeldByOtherProgram:
        return QCoreApplication::translate("cli",
                                           "The result file %1 is held by another program (an office suite "
                                           "or another writer); its lines wait. Close it there.")
            .arg(file);
    case ResultFileFailure::CannotOpen:
        if (!folder.isDir())
            return QCoreApplication::translate("cli",
                                               "The folder %1 of the result file is missing; the lines "
                                               "wait. Create it.")
                .arg(QDir::toNativeSeparators(folder.filePath()));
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

// The permanent reader's window as lines: one a card on out, a warning on err
// when lines have to wait.
class TerminalPermanentReader : public PermanentReaderUi {
public:
    TerminalPermanentReader(CommandContext& context, QString file, bool centreFormat)
        : context_(context), file_(std::move(file)), centreFormat_(centreFormat)
    {}
    void setPermanentReaderCaption(std::string_view) override {}
    void startPermReaderTimer() override {}
    void stopPermReaderTimer() override {}
    std::string clockText() const override
    {
        return MsToTimeText(CurrentTimeOfDayMs(context_.services.clock));
    }
    bool qtxecFormatSelected() const override { return centreFormat_; }
    std::string readerFileName() const override { return file_.toStdString(); }

    void cardRead(int cardNumber, int punches, bool written) override
    {
        context_.out << cardNumber << '\t' << punches << '\t'
                     << (written ? QCoreApplication::translate("cli", "written",
                                                               "a card's lines reached the result file")
                                 : QCoreApplication::translate("cli", "waiting",
                                                               "a card's lines wait to be written"))
                     << Qt::endl;
        if (!written)
            warn(lastFailure_);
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

private:
    void warn(ResultFileFailure failure) { context_.err << waitingText(failure, file_) << Qt::endl; }

    CommandContext& context_;
    QString file_;
    bool centreFormat_;
    ResultFileFailure lastFailure_ = ResultFileFailure::None;
};

class PermanentCommand : public Command {
public:
    QString name() const override { return QStringLiteral("permanent"); }
    QString description() const override
    {
        return QCoreApplication::translate("cli",
                                           "Reads every card presented from now on once and appends its "
                                           "lines to FILE, until ended by a signal or Ctrl+C.");
    }
    void addArguments(QCommandLineParser& parser) const override
    {
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     QCoreApplication::translate("cli", "The result file."));
        parser.addOption(
            {QStringLiteral("format"),
             QCoreApplication::translate("cli", "centre (the event-centre format, the default) or si."),
             QStringLiteral("centre|si"), QStringLiteral("centre")});
    }
    QString check(const QCommandLineParser& parser) override
    {
        const QStringList arguments = parser.positionalArguments();
        if (arguments.size() != 1 || arguments.first().isEmpty())
            return QCoreApplication::translate("cli", "permanent takes one result file.");
        const QString format = parser.value(QStringLiteral("format"));
        if (format != u"centre" && format != u"si")
            return QCoreApplication::translate("cli", "--format is centre or si.");
        file_ = arguments.first();
        centreFormat_ = format == u"centre";
        return {};
    }
    int run(CommandContext& context) override
    {
        TerminalPermanentReader ui(context, file_, centreFormat_);
        ResultFileWriter resultFile(context.services.files, context.services.codePage);
        PermanentReader reader(context.session, ui, context.services.dates, resultFile,
                               context.services.journal, context.services.keepAwake);
        reader.startOrStop();
        // The lines are saved on the request itself, as soon as a running tick
        // has ended: a closed console leaves no time for another tick.
        std::optional<int> code;
        context.whenEnding = [&] { context.session.runAfterOperation([&] { code = end(context, reader); }); };
        while (!code && !context.endRequested()) {
            reader.tick();
            waitForNextTick(context);
        }
        context.whenEnding = {};
        return code ? *code : end(context, reader);
    }

private:
    // The window's poll timer: one interval, with the events (the end signal) running.
    static void waitForNextTick(CommandContext& context)
    {
        const auto next =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(PermanentReader::IntervalMs);
        while (std::chrono::steady_clock::now() < next && !context.endRequested()) {
            context.session.letEventsRun();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // One last write, then the recovery file, as the window does when it is made to end.
    int end(CommandContext& context, PermanentReader& reader)
    {
        if (reader.pendingLineCount() == 0)
            return Done;
        const std::size_t count = reader.pendingLineCount();
        const std::string recovery =
            reader.rescuePendingLines(RecoveryPlacesNow(file_.toStdString(), context.services.dataFolder));
        if (reader.pendingLineCount() == 0 && recovery.empty())
            return Done;
        if (!recovery.empty())
            context.err << QCoreApplication::translate("cli",
                                                       "%1 lines could not be written to %2; they are in %3. "
                                                       "Add them to the result file by hand.")
                               .arg(count)
                               .arg(file_, QString::fromStdString(recovery))
                        << Qt::endl;
        else
            context.err << QCoreApplication::translate(
                               "cli", "%1 lines could not be written to %2, nor to a "
                                      "recovery file; they are lost. Read those cards again.")
                               .arg(count)
                               .arg(file_)
                        << Qt::endl;
        return NotDone;
    }

    QString file_;
    bool centreFormat_ = true;
};

} // namespace

std::unique_ptr<Command> MakePermanentCommand()
{
    return std::make_unique<PermanentCommand>();
}

} // namespace qtx::cli
