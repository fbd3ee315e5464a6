// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "commands.h"
#include "exit_codes.h"
#include "loop_ticker.h"
#include "reader_command.h"
#include "reader_run.h"
#include "terminal_countdown.h"

#include "card/time_text.h"
#include "gate/gated_operations.h"

#include <QCoreApplication>

#include <chrono>

namespace qtx::cli {

namespace {

// Writes a setup card and then keeps the program running to count down to the moment the unit is
// to be started. check turns the arguments into a unit and a control number, operate writes the
// card and starts the countdown, and afterDone drives that countdown with clock ticks until it
// ends or the program is asked to stop. The countdown and its display are members because they are
// created in operate and still needed in afterDone.
class SetupCommand : public ReaderCommand {
public:
    SetupCommand()
        : ReaderCommand({
              .name = QStringLiteral("setup"),
              .description =
                  QCoreApplication::translate("cli", "Makes the card on the reader a setup card, then counts "
                                                     "down to the unit time; the reader signals at 0."),
              .arguments = {{QStringLiteral("UNIT"),
                             QCoreApplication::translate("cli", "control NUMBER (0 to %1), clear, start "
                                                                "or finish.")
                                 .arg(HighestControlNumber),
                             QStringLiteral("control NUMBER|clear|start|finish")}},
              .exitCodes = ReaderOperationExitCodes(
                  QCoreApplication::translate("cli", "not done: no card, card moved, a cell that did "
                                                     "not verify, reader lost, or the countdown ended "
                                                     "before 0")),
          })
    {}
    QString check(const QCommandLineParser& parser) override
    {
        const QStringList arguments = parser.positionalArguments();
        // An unknown word leaves unit_ empty, just like no argument at all, and both are refused
        // below.
        unit_ = arguments.isEmpty() ? std::nullopt
                                    : ValueNamed<UnitButton>(UnitNames, arguments.first().toStdString());
        // An empty unit_ does not equal Control, so this comparison holds for it too. "control 31"
        // needs two arguments and "clear" one; "clear 5" and a bare "control" are refused.
        const qsizetype expected = unit_ == UnitButton::Control ? 2 : 1;
        if (!unit_ || arguments.size() != expected)
            return QCoreApplication::translate("cli", "setup takes control NUMBER, clear, start or finish.");
        if (*unit_ == UnitButton::Control) {
            // The second argument exists here, since the size was checked against 2 for Control.
            const std::optional<int> number = NumberInRange(arguments.at(1), HighestControlNumber);
            if (!number)
                return QCoreApplication::translate("cli",
                                                   "The control number is a whole number from 0 to %1.")
                    .arg(HighestControlNumber);
            // Stays 0 for the other units, for which operate passes it on all the same.
            controlCode_ = *number;
        }
        return {};
    }

private:
    // The clock is read once the setup has the reader, after any wait for another
    // program, so that the wait does not come off the countdown.
    OperationOutcome operate(CommandContext& context) override
    {
        // The display has to exist first, because the countdown is built on it.
        shown_.emplace(context.out, context.outIsTerminal);
        countdown_.emplace(*shown_);
        const std::string clockText = MsToTimeText(CurrentTimeOfDayMs(context.services.clock));
        // Reads unit_ without a test, so check must have accepted the arguments before this runs.
        return SetUpUnitReplacingCountdown(context.gate, *unit_, controlCode_, clockText, *countdown_);
    }
    QString notDoneText() const override
    {
        return QCoreApplication::translate("cli",
                                           "The setup card was not written: no card on the reader, or it "
                                           "was moved. Lay it flat on the reader and run the command again.");
    }
    // The clock ticks as the window's: just after each change of second, until
    // the countdown is over after its 0.
    int afterDone(CommandContext& context) override
    {
        const Clock& clock = context.services.clock;
        LoopTicker ticker(context.gate);
        // The first wait lasts only for what is left of the current second, which puts the ticks
        // in step with the clock and not with the moment the card was written.
        ticker.start(std::chrono::milliseconds(IntervalToNextSecond(clock)));
        // Both conditions are looked at before each wait, so a request to end stops the count
        // without waiting for 0.
        while (countdown_->running() && !context.endRequested()) {
            // A wait that returns false brought no tick; the countdown is left alone and the loop
            // conditions decide again.
            if (ticker.waitForTick(context.endRequested))
                RunClockTick(context.gate, ticker, *countdown_, clock, [](const std::string&) {});
        }
        // Ended by a signal before 0: the unit was never cued and the reader never
        // signalled.
        if (!shown_->reachedZero()) {
            context.err << QCoreApplication::translate("cli",
                                                       "The countdown was ended before 0; the reader did not "
                                                       "signal. Run the command again to set the unit up.")
                        << Qt::endl;
            // The card itself was written, as afterDone runs only after a Done outcome, but
            // without the signal at 0 the command as a whole counts as not done.
            return NotDone;
        }
        return Done;
    }

    // Empty until check has recognised a unit name.
    std::optional<UnitButton> unit_;
    int controlCode_ = 0;
    // The count as it shows, and the countdown that the setup starts.
    std::optional<TerminalCountdown> shown_;
    // Declared after shown_ so that it is destroyed before the display it was built on.
    std::optional<Countdown> countdown_;
};

} // namespace

std::unique_ptr<Command> MakeSetupCommand()
{
    return std::make_unique<SetupCommand>();
}

} // namespace qtx::cli
