#include "command_line.h"

#include "commands.h"
#include "exit_codes.h"

#include <QCoreApplication>

namespace qtx::cli {

namespace {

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

int usageError(QTextStream& err, const QString& line)
{
    err << line << ' '
        << QCoreApplication::translate("cli", "Run %1 --help for the commands.")
               .arg(QStringLiteral("qtx-basic-cli"))
        << Qt::endl;
    return UsageError;
}

CheckedCommandLine checkCommand(std::unique_ptr<Command> command, const QStringList& arguments,
                                QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(command->description());
    const QCommandLineOption help = parser.addHelpOption();
    command->addArguments(parser);
    if (!parser.parse(arguments))
        return {nullptr, usageError(err, parser.errorText())};
    if (parser.isSet(help)) {
        out << parser.helpText() << u'\n' << exitCodesText() << Qt::endl;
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
    const QCommandLineOption help = parser.addHelpOption();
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
        if (command->name() == positional.first()) {
            const QString name = command->name();
            return checkCommand(std::move(command),
                                QStringList{arguments.first() + u' ' + name} + positional.mid(1), out, err);
        }
    }
    return {nullptr,
            usageError(
                err, QCoreApplication::translate("cli", "Unknown command \"%1\".").arg(positional.first()))};
}

int RunCommandLine(const QStringList& arguments, CommandContext& context)
{
    const CheckedCommandLine checked = CheckCommandLine(arguments, context.out, context.err);
    return checked.command ? checked.command->run(context) : checked.exitCode;
}

} // namespace qtx::cli
