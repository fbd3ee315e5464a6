// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "commands.h"
#include "exit_codes.h"
#include "reader_command.h"

#include "service/card_readout.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qtx::cli {

namespace {

// {"card": number, "punches": [{"label", "code", "time"}...]} in card order.
QString cardJson(const CardReadout& readout)
{
    // A card without punches still gives an empty array, as in {"card":7,"punches":[]}.
    // QJsonObject keeps its keys sorted, so each punch is written as code, label, time, whatever
    // the order in this list.
    QJsonArray punches;
    for (const Punch& punch : readout.punches)
        punches.append(QJsonObject{{QStringLiteral("label"), QString::fromStdString(PunchRowOf(punch).label)},
                                   {QStringLiteral("code"), punch.code},
                                   {QStringLiteral("time"), QString::fromStdString(punch.time)}});
    const QJsonObject card{{QStringLiteral("card"), readout.card.number},
                           {QStringLiteral("punches"), punches}};
    // The compact form is one line without a line end; afterDone adds it. toJson returns UTF-8
    // bytes, hence fromUtf8.
    return QString::fromUtf8(QJsonDocument(card).toJson(QJsonDocument::Compact));
}

// Card TAB number, then the rows Copy puts on the clipboard, each ended by LF.
QString cardLines(const CardReadout& readout)
{
    // This line comes out even when the card holds no punches, so the output is never empty: card
    // 7 without punches gives just Card, a tab and 7.
    QString lines = QStringLiteral("Card\t%1\n").arg(readout.card.number);
    for (const Punch& punch : readout.punches) {
        const PunchRow row = PunchRowOf(punch);
        lines += QString::fromStdString(row.label + '\t' + row.time + '\n');
    }
    return lines;
}

// The phrase fills %2 in notDoneText, which asks only for a known card that is not a punch card.
// The last return serves Punches and keeps the function defined for a value outside the
// enumerators.
QString kindText(CardKind kind)
{
    switch (kind) {
    case CardKind::Setup:
        return QCoreApplication::translate("cli", "a setup card");
    case CardKind::SwitchOn:
        return QCoreApplication::translate("cli", "a command card (switch on)");
    case CardKind::SwitchOff:
        return QCoreApplication::translate("cli", "a command card (switch off)");
    case CardKind::BatteryCheck:
        return QCoreApplication::translate("cli", "a command card (battery check)");
    case CardKind::Punches:
        break;
    }
    return QCoreApplication::translate("cli", "a punch card");
}

// The base class's run drives this class: operate fills readout_, then either afterDone prints it
// or notDoneText explains from it why there is nothing to print. The methods share their results
// through the members, because run passes on only the outcome.
class ReadCommand : public ReaderCommand {
public:
    // The texts are translated while the object is built, so a translator installed later does not
    // change them. Both arguments to ReaderOperationExitCodes are given, which replaces its two
    // general texts with ones that fit reading a card.
    ReadCommand()
        : ReaderCommand({
              .name = QStringLiteral("read"),
              .description =
                  QCoreApplication::translate("cli", "Reads the card on the reader: a line Card TAB number, "
                                                     "then one line a punch, label TAB time."),
              .options = {{QStringLiteral("json"),
                           QCoreApplication::translate("cli",
                                                       "Prints one JSON object: {\"card\": number, "
                                                       "\"punches\": [{\"label\", \"code\", \"time\"}]}.")}},
              .exitCodes = ReaderOperationExitCodes(
                  QCoreApplication::translate("cli", "not done: no card, card moved, reader lost, or a "
                                                     "setup or command card, which holds no punches"),
                  QCoreApplication::translate("cli", "the card was read and the reader signalled, but its "
                                                     "text could not be printed")),
          })
    {}
    // The card was read and signalled before the print, which cannot be undone.
    QString notPrintedText(const QString& why) const override
    {
        // The number comes from readout_, so this text makes sense only after operate has run. The
        // reason is filled in last, so that a percent sign inside it is not taken for a place
        // marker.
        return QCoreApplication::translate("cli", "Card %1 was read and the reader signalled, but its text "
                                                  "could not be printed: standard output could not be "
                                                  "written (%2). Read the card again.")
            .arg(readout_.card.number)
            .arg(why);
    }
    QString check(const QCommandLineParser& parser) override
    {
        if (!parser.positionalArguments().isEmpty())
            return QCoreApplication::translate("cli", "read takes no arguments besides --json.");
        // Kept in a member because afterDone receives the context but not the parser.
        json_ = parser.isSet(QStringLiteral("json"));
        return {};
    }

private:
    OperationOutcome operate(CommandContext& context) override
    {
        // The whole readout is kept although only its outcome is returned: the card number, its
        // kind and the punches are needed once the gate's run is over.
        readout_ = ReadNumberedCard(context.connection);
        return readout_.outcome;
    }
    QString notDoneText() const override
    {
        const CardIdentity& card = readout_.card;
        // The kind counts only when the card was identified, so known is tested first. A known
        // battery check card 12 gives "Card 12 is a command card (battery check), not a punch
        // card". A punch card that was identified but not read to the end falls through to the
        // general text below.
        if (card.known && card.kind != CardKind::Punches)
            return QCoreApplication::translate("cli", "Card %1 is %2, not a punch card: it holds no "
                                                      "punches. The reader did not signal.")
                .arg(card.number)
                .arg(kindText(card.kind));
        return QCoreApplication::translate("cli", "The card could not be read: no card on the reader, or it "
                                                  "was moved. Lay it flat on the reader and run the command "
                                                  "again.");
    }
    int afterDone(CommandContext& context) override
    {
        // Only the JSON needs a line end here, since cardLines ends each of its lines itself.
        context.out << (json_ ? cardJson(readout_) + u'\n' : cardLines(readout_));
        // Pushes the text out of the stream's buffer before the exit code is returned.
        context.out.flush();
        return Done;
    }

    bool json_ = false;
    // Written by operate alone; the printing and the error texts read it afterwards.
    CardReadout readout_;
};

} // namespace

// The class is in an unnamed namespace, so other files get the command here, as a Command that the
// caller owns.
std::unique_ptr<Command> MakeReadCommand()
{
    return std::make_unique<ReadCommand>();
}

} // namespace qtx::cli
