#include "commands.h"
#include "exit_codes.h"
#include "reader_run.h"
#include "terminal_ports.h"

#include <QCoreApplication>

namespace qtx::cli {

namespace {

class FormatCommand : public Command {
public:
    QString name() const override { return QStringLiteral("format"); }
    QString description() const override
    {
        return QCoreApplication::translate("cli",
                                           "Formats the card on the reader as a blank card numbered NUMBER.");
    }
    void addArguments(QCommandLineParser& parser) const override
    {
        parser.addPositionalArgument(
            QStringLiteral("NUMBER"),
            QCoreApplication::translate("cli", "The card number, 0 to %1.").arg(HighestCardNumber));
    }
    QString check(const QCommandLineParser& parser) override
    {
        const QStringList arguments = parser.positionalArguments();
        const std::optional<int> number =
            arguments.size() == 1 ? NumberInRange(arguments.first(), HighestCardNumber) : std::nullopt;
        if (!number)
            return QCoreApplication::translate("cli",
                                               "format takes one card number, a whole number from 0 to %1.")
                .arg(HighestCardNumber);
        number_ = std::to_string(*number);
        return {};
    }
    int run(CommandContext& context) override
    {
        TerminalFormatCard ui(number_);
        return RunReaderOperation(
            context, [&] { return FormatCard(context.session, ui, context.services.clock); },
            QCoreApplication::translate("cli",
                                        "The card was not formatted: no card on the reader, or it was "
                                        "moved. Lay it flat on the reader and run the command again."));
    }

private:
    std::string number_;
};

} // namespace

std::unique_ptr<Command> MakeFormatCommand()
{
    return std::make_unique<FormatCommand>();
}

} // namespace qtx::cli
