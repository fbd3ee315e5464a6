// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "commands.h"
#include "exit_codes.h"
#include "loop_ticker.h"
#include "reader_run.h"
#include "terminal_countdown.h"

#include "card/time_text.h"
#include "gate/gated_operations.h"

#include <QCoreApplication>

#include <chrono>

namespace qtx::cli {

namespace {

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
        unit_ = arguments.isEmpty() ? std::nullopt
                                    : ValueNamed<UnitButton>(UnitNames, arguments.first().toStdString());
        const qsizetype expected = unit_ == UnitButton::Control ? 2 : 1;
        if (!unit_ || arguments.size() != expected)
            return QCoreApplication::translate("cli", "setup takes control NUMBER, clear, start or finish.");
        if (*unit_ == UnitButton::Control) {
            const std::optional<int> number = NumberInRange(arguments.at(1), HighestControlNumber);
            if (!number)
                return QCoreApplication::translate("cli",
                                                   "The control number is a whole number from 0 to %1.")
                    .arg(HighestControlNumber);
            controlCode_ = *number;
        }
        return {};
    }
    int run(CommandContext& context) override
    {
        const Clock& clock = context.services.clock;
        TerminalCountdown shown(context.out, context.outIsTerminal);
        Countdown countdown(shown);
        // The clock is read once the setup has the reader, after any wait for another
        // program, so that the wait does not come off the countdown.
        const int code = RunReaderOperation(
            context,
            [&] {
                const std::string clockText = MsToTimeText(CurrentTimeOfDayMs(clock));
                return SetUpUnitReplacingCountdown(context.gate, *unit_, controlCode_, clockText, countdown);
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
        while (countdown.running() && !context.endRequested()) {
            if (ticker.waitForTick(context.endRequested))
                RunClockTick(context.gate, ticker, countdown, clock, [](const std::string&) {});
        }
        // Ended by a signal before 0: the unit was never cued and the reader never
        // signalled.
        if (!shown.reachedZero()) {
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
    int controlCode_ = 0;
};

} // namespace

std::unique_ptr<Command> MakeSetupCommand()
{
    return std::make_unique<SetupCommand>();
}

} // namespace qtx::cli
