// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "commands.h"
#include "reader_command.h"

#include "units/unit_commands.h"

#include <QCoreApplication>

namespace qtx::cli {

namespace {

// Writes a command card, which switches the units that read it on or off or
// has them check their battery.
class CommandCardCommand : public ReaderCommand {
public:
    CommandCardCommand()
        : ReaderCommand({
              .name = QStringLiteral("command"),
              .description =
                  QCoreApplication::translate("cli", "Makes the card on the reader a command card: units "
                                                     "switch on or off, or check their battery."),
              .arguments = {{QStringLiteral("COMMAND"),
                             QCoreApplication::translate("cli", "on, off or battery."),
                             QStringLiteral("on|off|battery")}},
              .exitCodes = ReaderOperationExitCodes(),
          })
    {}
    // The word is turned into its command here and kept for operate(), so run() must follow a
    // check() that returned an empty text. Each call overwrites command_, so a refused line leaves
    // no command from an earlier one.
    QString check(const QCommandLineParser& parser) override
    {
        const QStringList arguments = parser.positionalArguments();
        // The count is tested first because first() needs a list that is not empty. No argument,
        // two arguments ("on off") and an unknown word all end as nullopt and share one usage
        // error.
        command_ = arguments.size() == 1
                       ? ValueNamed<UnitCommand>(UnitCommandNames, arguments.first().toStdString())
                       : std::nullopt;
        if (!command_)
            return QCoreApplication::translate("cli", "command takes on, off or battery.");
        return {};
    }

private:
    OperationOutcome operate(CommandContext& context) override
    {
        // The dereference has no test of its own: it relies on check() having refused every line
        // that left command_ empty.
        return SendUnitCommand(context.connection, *command_);
    }
    QString notDoneText() const override
    {
        return QCoreApplication::translate("cli",
                                           "The command card was not written: no card on the reader, or it "
                                           "was moved. Lay it flat on the reader and run the command again.");
    }

    // Empty until check() accepts a word. An optional rather than a default command, so that no
    // card can be written with a command nobody named.
    std::optional<UnitCommand> command_;
};

} // namespace

std::unique_ptr<Command> MakeCommandCardCommand()
{
    return std::make_unique<CommandCardCommand>();
}

} // namespace qtx::cli
