#include "command_line.h"

#include "commands.h"
#include "exit_codes.h"

#include <QCoreApplication>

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

QString exitCodesText()
{
    return QCoreApplication::translate(
        "cli", "Exit codes:\n"
               "  0  done: the reader signalled (permanent: every line reached the file)\n"
               "  1  not done: no card, card moved, a cell that did not verify, reader lost\n"
               "     (permanent: some lines went to the recovery file)\n"
               "  2  usage error: nothing was sent to the reader\n"
               "  3  no reader, or a reader that cannot be opened\n"
               "  4  the reader stayed busy with another program");
}

QString programHelp(const QCommandLineParser& parser, const std::vector<std::unique_ptr<Command>>& commands)
{
    QString text = parser.helpText();
    text += QCoreApplication::translate("cli", "\nCommands:\n");
    for (const auto& command : commands)
        text += QStringLiteral("  %1%2\n").arg(command->name(), -12).arg(command->description());
    text += u'\n' + exitCodesText() + u'\n';
    return text;
}

int usageError(CommandContext& context, const QString& line)
{
    context.err << line << ' '
                << QCoreApplication::translate("cli", "Run %1 --help for the commands.")
                       .arg(QStringLiteral("qtx-basic-cli"))
                << Qt::endl;
    return UsageError;
}

int runCommand(Command& command, const QStringList& arguments, CommandContext& context)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(command.description());
    const QCommandLineOption help = parser.addHelpOption();
    command.addArguments(parser);
    if (!parser.parse(arguments))
        return usageError(context, parser.errorText());
    if (parser.isSet(help)) {
        context.out << parser.helpText() << u'\n' << exitCodesText() << Qt::endl;
        return Done;
    }
    const QString problem = command.check(parser);
    if (!problem.isEmpty())
        return usageError(context, problem);
    return command.run(context);
}

} // namespace

int RunCommandLine(const QStringList& arguments, CommandContext& context)
{
    const std::vector<std::unique_ptr<Command>> commands = AllCommands();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("cli", "The QTX desk reader from the command line."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QCoreApplication::translate("cli", "The command to run."),
                                 QStringLiteral("COMMAND [ARGUMENTS]"));
    if (!parser.parse(arguments))
        return usageError(context, parser.errorText());
    if (parser.isSet(version)) {
        context.out << "qtx-basic-cli " << QCoreApplication::applicationVersion() << Qt::endl;
        return Done;
    }
    if (parser.isSet(help)) {
        context.out << programHelp(parser, commands) << Qt::flush;
        return Done;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(context, QCoreApplication::translate("cli", "No command given."));
    for (const auto& command : commands) {
        if (command->name() == positional.first())
            return runCommand(*command,
                              QStringList{arguments.first() + u' ' + command->name()} + positional.mid(1),
                              context);
    }
    return usageError(context,
                      QCoreApplication::translate("cli", "Unknown command \"%1\".").arg(positional.first()));
}

} // namespace qtx::cli
