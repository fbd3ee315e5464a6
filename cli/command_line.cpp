// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "command_line.h"

#include "commands.h"
#include "exit_codes.h"

#include "system/environment.h"

#include <QCoreApplication>

#include <algorithm>

namespace qtx::cli {

namespace {

// Qt's parser makes these texts itself; named here so that the program's own
// translations carry them also in the languages Qt has none for.
[[maybe_unused]] constexpr const char* ParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

constexpr QLatin1StringView ProgramName("qtx-basic-cli");

QString exitCodesText(const std::vector<ExitCodeMeaning>& codes)
{
    QString text = QCoreApplication::translate("cli", "Exit codes:\n");
    for (const ExitCodeMeaning& code : codes)
        text += QStringLiteral("  %1  %2\n").arg(static_cast<int>(code.code)).arg(code.meaning);
    return text;
}

QString programExitCodesText()
{
    return exitCodesText({
        {Done, QCoreApplication::translate("cli", "done: the reader signalled (permanent: every card's "
                                                  "lines are in the result file)")},
        {NotDone, QCoreApplication::translate("cli", "not done: no card, card moved, a cell that did not "
                                                     "verify, reader lost\n     (read: a setup or command "
                                                     "card; permanent: some lines are in a recovery file)")},
        {UsageError, QCoreApplication::translate("cli", "usage error: nothing was sent to the reader")},
        {NoReader, QCoreApplication::translate("cli", "no reader, or a reader that cannot be opened")},
        {ReaderBusy, QCoreApplication::translate("cli", "the reader stayed busy with another program")},
        // The command's own words, after its name.
        {LinesInJournal, QStringLiteral("permanent: ") +
                             QCoreApplication::translate("cli", "some lines are in no file yet: they "
                                                                "wait in the journal for the next "
                                                                "start")},
        {CardsNotKept, QStringLiteral("permanent: ") +
                           QCoreApplication::translate("cli", "some cards were not signalled and "
                                                              "their lines are in no file: present "
                                                              "them again")},
        {NotPrinted, QCoreApplication::translate("cli", "done, but standard output could not be written\n"
                                                        "     (read: the card was read and signalled, its "
                                                        "text not printed)")},
    });
}

// Qt's usage line names the program as it was started; ours names it, and the
// command whose help it is. The line is found through the translated "Usage: %1"
// that Qt made it from, whatever the language calls the options.
QString helpText(const QCommandLineParser& parser, const QString& usageName)
{
    QString text = parser.helpText();
    const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1");
    const QString before = usage.left(usage.indexOf(QStringLiteral("%1")));
    // What Qt names the program by: as it was started, or a placeholder before
    // the application exists.
    const QString started = QCoreApplication::instance() ? QCoreApplication::arguments().constFirst()
                                                         : QStringLiteral("<executable_name>");
    if (text.startsWith(before + started))
        text.replace(before.size(), started.size(), usageName);
    return text;
}

// Only -h and --help: Qt's own adds --help-all, whose Qt options this program
// does not take.
QCommandLineOption addHelpOption(QCommandLineParser& parser)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("cli", "Displays this help."));
    parser.addOption(help);
    return help;
}

QString programHelp(const QCommandLineParser& parser, const std::vector<std::unique_ptr<Command>>& commands)
{
    QString text = helpText(parser, ProgramName);
    text += QCoreApplication::translate("cli", "\nCommands:\n");
    for (const auto& command : commands)
        text += QStringLiteral("  %1%2\n").arg(command->name(), -12).arg(command->description());
    text += u'\n' + programExitCodesText();
    return text;
}

int usageError(QTextStream& err, const QString& line)
{
    err << line << ' '
        << QCoreApplication::translate("cli", "Run %1 --help for the commands.").arg(ProgramName) << Qt::endl;
    return UsageError;
}

bool isNegativeNumber(const QString& argument)
{
    if (argument.size() < 2 || argument.front() != u'-')
        return false;
    for (const QChar c : argument.mid(1))
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The parser takes -5 for options; it is a number the command refuses as out of
// range. "--" goes before the first such number, and the options after it move
// before "--", so that every argument keeps its place among the others.
QStringList withNegativeNumbersAsArguments(const QStringList& arguments)
{
    QStringList front{arguments.first()};
    QStringList back;
    bool seen = false;
    for (const QString& argument : arguments.mid(1)) {
        seen = seen || isNegativeNumber(argument);
        const bool option = argument.startsWith(u'-') && !isNegativeNumber(argument);
        (seen && !option ? back : front) << argument;
    }
    return front + QStringList{QStringLiteral("--")} + back;
}

CheckedCommandLine checkCommand(std::unique_ptr<Command> command, const QStringList& arguments,
                                QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(command->description());
    const QCommandLineOption help = addHelpOption(parser);
    command->addArgumentsTo(parser);
    if (!parser.parse(arguments)) {
        if (std::none_of(arguments.begin(), arguments.end(), isNegativeNumber) ||
            arguments.contains(QStringLiteral("--")) ||
            !parser.parse(withNegativeNumbersAsArguments(arguments)))
            return {nullptr, usageError(err, parser.errorText())};
    }
    if (parser.isSet(help)) {
        out << helpText(parser, QStringLiteral("%1 %2").arg(ProgramName, command->name())) << u'\n'
            << exitCodesText(command->exitCodes()) << Qt::flush;
        return {nullptr, Done};
    }
    const QString problem = command->check(parser);
    if (!problem.isEmpty())
        return {nullptr, usageError(err, problem)};
    return {std::move(command), Done};
}

} // namespace

CheckedCommandLine CheckCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    std::vector<std::unique_ptr<Command>> commands = AllCommands();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("cli", "The QTX desk reader from the command line."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help = addHelpOption(parser);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QCoreApplication::translate("cli", "The command to run."),
                                 QStringLiteral("COMMAND [ARGUMENTS]"));
    if (!parser.parse(arguments))
        return {nullptr, usageError(err, parser.errorText())};
    if (parser.isSet(version)) {
        out << "qtx-basic-cli " << QCoreApplication::applicationVersion() << Qt::endl;
        return {nullptr, Done};
    }
    if (parser.isSet(help)) {
        out << programHelp(parser, commands) << Qt::flush;
        return {nullptr, Done};
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return {nullptr, usageError(err, QCoreApplication::translate("cli", "No command given."))};
    for (auto& command : commands) {
        if (command->name() == positional.first())
            return checkCommand(std::move(command), QStringList{arguments.first()} + positional.mid(1), out,
                                err);
    }
    return {nullptr,
            usageError(
                err, QCoreApplication::translate("cli", "Unknown command \"%1\".").arg(positional.first()))};
}

int RunCommandLine(const QStringList& arguments, CommandContext& context)
{
    // A station piped into head reads on once head has had its lines; a setup
    // still makes the reader signal at 0.
    KeepRunningWhenOutputCloses();
    const CheckedCommandLine checked = CheckCommandLine(arguments, context.out, context.err);
    return checked.command ? checked.command->run(context) : checked.exitCode;
}

} // namespace qtx::cli
