// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "commands.h"
#include "exit_codes.h"
#include "reader_run.h"

#include "units/unit_commands.h"

#include <QCoreApplication>

namespace qtx::cli {

namespace {

// check() turns the argument into command_ and run() sends it, so run() may only follow a check()
// that returned an empty text.
class UnitCommandCommand : public Command {
public:
    QString name() const override { return QStringLiteral("command"); }
    QString description() const override
    {
        return QCoreApplication::translate("cli",
                                           "Makes the card on the reader a command card: units switch on "
                                           "or off, or check their battery.");
    }
    void addArguments(QCommandLineParser& parser) const override
    {
        parser.addPositionalArgument(QStringLiteral("COMMAND"),
                                     QCoreApplication::translate("cli", "on, off or battery."),
                                     QStringLiteral("on|off|battery"));
    }
    QString check(const QCommandLineParser& parser) override
    {
        const QStringList arguments = parser.positionalArguments();
        // Exactly one argument is looked up by name. With none, or with two as in "on off", there
        // is no lookup and command_ is emptied, which also clears the value of an earlier check.
        command_ = arguments.size() == 1
                       ? ValueNamed<UnitCommand>(UnitCommandNames, arguments.first().toStdString())
                       : std::nullopt;
        if (!command_)
            return QCoreApplication::translate("cli", "command takes on, off or battery.");
        // The empty text means that the arguments were accepted.
        return {};
    }
    int run(CommandContext& context) override
    {
        // The sending is wrapped in a lambda, so RunReaderOperation() decides when it happens. The
        // lambda dereferences command_ without testing it and relies on check() for that.
        return RunReaderOperation(
            context, [&] { return SendUnitCommand(context.connection, *command_); },
            QCoreApplication::translate("cli",
                                        "The command card was not written: no card on the reader, or it "
                                        "was moved. Lay it flat on the reader and run the command again."));
    }

private:
    // Empty until check() has recognised a command.
    std::optional<UnitCommand> command_;
};

} // namespace

std::unique_ptr<Command> MakeUnitCommandCommand()
{
    return std::make_unique<UnitCommandCommand>();
}

} // namespace qtx::cli
