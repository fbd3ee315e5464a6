// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "commands.h"
#include "exit_codes.h"
#include "reader_run.h"
#include "terminal_ports.h"

#include "card/time_text.h"
#include "gate/gated_operations.h"

#include <QCoreApplication>

#include <chrono>

namespace qtx::cli {

namespace {

std::optional<UnitButton> unitNamed(const QString& name)
{
    if (name == u"control")
        return UnitButton::Control;
    if (name == u"clear")
        return UnitButton::Clear;
    if (name == u"start")
        return UnitButton::Start;
    if (name == u"finish")
        return UnitButton::Finish;
    return std::nullopt;
}

class SetupCommand : public Command {
public:
    QString name() const override { return QStringLiteral("setup"); }
    QString description() const override
    {
        return QCoreApplication::translate("cli",
                                           "Makes the card on the reader a setup card, then counts down "
                                           "to the unit time; the reader signals at 0.");
    }
    void addArguments(QCommandLineParser& parser) const override
    {
        parser.addPositionalArgument(QStringLiteral("UNIT"),
                                     QCoreApplication::translate("cli",
                                                                 "control NUMBER (0 to %1), clear, start "
                                                                 "or finish.")
                                         .arg(HighestControlNumber),
                                     QStringLiteral("control NUMBER|clear|start|finish"));
    }
    QString check(const QCommandLineParser& parser) override
    {
        const QStringList arguments = parser.positionalArguments();
        unit_ = arguments.isEmpty() ? std::nullopt : unitNamed(arguments.first());
        const qsizetype expected = unit_ == UnitButton::Control ? 2 : 1;
        if (!unit_ || arguments.size() != expected)
            return QCoreApplication::translate("cli", "setup takes control NUMBER, clear, start or finish.");
        if (*unit_ == UnitButton::Control) {
            const std::optional<int> number = NumberInRange(arguments.at(1), HighestControlNumber);
            if (!number)
                return QCoreApplication::translate("cli",
                                                   "The control number is a whole number from 0 to %1.")
                    .arg(HighestControlNumber);
            controlNumber_ = std::to_string(*number);
        }
        return {};
    }
    int run(CommandContext& context) override
    {
        const Clock& clock = context.services.clock;
        TerminalUnitSetup ui(clock, controlNumber_);
        TerminalCountdown countdown(context.out, context.outIsTerminal);
        const int code = RunReaderOperation(
            context,
            [&] {
                return SetUpUnitReplacingCountdown(context.gate, ui, countdown, *unit_, UnitLabel(*unit_));
            },
            QCoreApplication::translate("cli",
                                        "The setup card was not written: no card on the reader, or it "
                                        "was moved. Lay it flat on the reader and run the command again."));
        if (code != Done)
            return code;
        // The clock ticks as the window's: just after each change of second, until
        // the countdown is over after its 0.
        LoopTicker ticker(context.gate);
        ticker.start(std::chrono::milliseconds(IntervalToNextSecond(clock)));
        while (countdown.monitorVisible() && !context.endRequested()) {
            if (ticker.waitForTick(context.endRequested))
                RunClockTick(context.gate, ticker, countdown, countdown, clock);
        }
        // Ended by a signal before 0: the unit was never cued and the reader never
        // signalled.
        if (!countdown.reachedZero()) {
            context.err << QCoreApplication::translate("cli",
                                                       "The countdown was ended before 0; the reader did not "
                                                       "signal. Run the command again to set the unit up.")
                        << Qt::endl;
            return NotDone;
        }
        return Done;
    }

    std::vector<ExitCodeMeaning> exitCodes() const override
    {
        std::vector<ExitCodeMeaning> codes = Command::exitCodes();
        codes.at(1).meaning =
            QCoreApplication::translate("cli", "not done: no card, card moved, a cell that did "
                                               "not verify, reader lost, or the countdown ended "
                                               "before 0");
        return codes;
    }

private:
    std::optional<UnitButton> unit_;
    std::string controlNumber_ = "0";
};

} // namespace

std::unique_ptr<Command> MakeSetupCommand()
{
    return std::make_unique<SetupCommand>();
}

} // namespace qtx::cli
