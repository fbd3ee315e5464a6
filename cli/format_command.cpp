// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "commands.h"
#include "reader_command.h"
#include "reader_run.h"

#include "card/card_memory.h"
#include "service/card_format.h"

#include <QCoreApplication>

#include <algorithm>

namespace qtx::cli {

namespace {

// A card stores its number modulo 40000: a higher number would give the card
// another. (The window keeps its own rule.)
constexpr int HighestNumberOfACard = CardNumberModulus - 1;

// A leading minus passes, so that -5 is answered as a number out of range and not as something
// that is no number. "+5", "5.0" and a lone "-" fail. The test for empty digits is needed because
// all_of is true for an empty range.
bool isWholeNumber(const QString& text)
{
    const QString digits = text.startsWith(u'-') ? text.mid(1) : text;
    return !digits.isEmpty() &&
           std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

class FormatCommand : public ReaderCommand {
public:
    FormatCommand()
        : ReaderCommand({
              .name = QStringLiteral("format"),
              .description = QCoreApplication::translate(
                  "cli", "Formats the card on the reader as a blank card numbered NUMBER."),
              .arguments = {{QStringLiteral("NUMBER"),
                             QCoreApplication::translate("cli", "The card number, 0 to %1.")
                                 .arg(HighestNumberOfACard)}},
              .exitCodes = ReaderOperationExitCodes(),
          })
    {}
    // Refuses in two steps with two texts: "abc" or a missing argument is told what format takes,
    // while 40000 is told the range, 39999 being the highest. number_ is set only after both, for
    // operate() to use.
    QString check(const QCommandLineParser& parser) override
    {
        const QStringList arguments = parser.positionalArguments();
        if (arguments.size() != 1 || !isWholeNumber(arguments.first()))
            return QCoreApplication::translate("cli",
                                               "format takes one card number, a whole number from 0 to %1.")
                .arg(HighestNumberOfACard);
        // isWholeNumber() puts no limit on sign or length, so the range is decided here alone.
        const std::optional<int> number = NumberInRange(arguments.first(), HighestNumberOfACard);
        // The argument is put in before the second arg() runs. It holds only digits and a minus by
        // now, so it cannot bring in a "%2" that the second call would fill.
        if (!number)
            return QCoreApplication::translate("cli",
                                               "The card number %1 is out of range: a card holds 0 to %2.")
                .arg(arguments.first())
                .arg(HighestNumberOfACard);
        number_ = *number;
        return {};
    }

private:
    OperationOutcome operate(CommandContext& context) override
    {
        return FormatCard(context.connection, number_, context.services.clock);
    }
    QString notDoneText() const override
    {
        return QCoreApplication::translate("cli",
                                           "The card was not formatted: no card on the reader, or it was "
                                           "moved. Lay it flat on the reader and run the command again.");
    }

    // 0 is a valid card number too, so this default does not show whether check() has run.
    int number_ = 0;
};

} // namespace

std::unique_ptr<Command> MakeFormatCommand()
{
    return std::make_unique<FormatCommand>();
}

} // namespace qtx::cli
