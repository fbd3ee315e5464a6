// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "card_service_fakes.h"
#include "desk_test.h"
#include "run_policies.h"

#include "service/card_format.h"
#include "service/card_readout.h"

#include <functional>

using namespace qtx;
using desk::Event;
using desk::Fault;

// Reads cards from the simulated desk and compares the punches listed, the clipboard text, the
// commands sent and the signal. A readout asks for cell 04 first; its byte 0 names the last punch
// cell, and cells 05 up to that one follow in order. Success ends with one signal, while a failure
// keeps the rows read so far and gives none. The tests put in a card, arrange faults by exchange
// number, call readCard() and look at the stored result. Later tests run a format before the
// readout, or use the numbered readout that starts with the number and kind.
class Readout : public DeskTest {
protected:
    // Every readout, failed ones included, has to give the reader back; this is checked before the
    // base class clears up.
    void TearDown() override
    {
        EXPECT_EQ(desk().openHandles(), 0);
        EXPECT_EQ(connection.Device, nullptr);
        DeskTest::TearDown();
    }

    // The result replaces the previous one as a whole, so a case in a loop can't inherit rows from
    // the case before it.
    void readCard() { readout = ReadCard(connection); }

    // The punches read, as the punch list and the clipboard name them.
    PunchRows rows() const
    {
        PunchRows shown;
        for (const Punch& punch : readout.punches) {
            const PunchRow row = PunchRowOf(punch);
            shown.emplace_back(row.label, row.time);
        }
        return shown;
    }
    std::string clipboard() const
    {
        std::vector<PunchRow> shown;
        for (const Punch& punch : readout.punches)
            shown.push_back(PunchRowOf(punch));
        return PunchListClipboardText(shown);
    }
    bool done() const { return readout.outcome == OperationOutcome::Done; }

    // Reads of cells first .. last, in order.
    static std::vector<std::pair<int, int>> reads(int first, int last)
    {
        std::vector<std::pair<int, int>> sent;
        for (int address = first; address <= last; ++address)
            sent.emplace_back(0x01, address);
        return sent;
    }

    qtx::CardReadout readout;
};

TEST_F(Readout, ListsThePunchesSkippingEmptyCellsSignalsAndShows)
{
    // Byte 0 of cell 04 is 07, so cells 05 to 07 are read. The empty cell 06 costs a read but
    // gives no row. In 1F093012, 1F is control 31 and the rest is 09:30:12; F0 is the finish.
    desk().putCard(
        cardWith({{0x04, "07000000"}, {0x05, "1F093012"}, {0x06, "00000000"}, {0x07, "F0093415"}}));

    readCard();

    EXPECT_EQ(rows(), (PunchRows{{"31", "09:30:12"}, {"Finish", "09:34:15"}}));
    auto expected = reads(0x04, 0x07);
    expected.push_back(SignalSent);
    EXPECT_EQ(CommandsSent(), expected);
    EXPECT_EQ(desk().signals, 1);
    EXPECT_TRUE(done());
    EXPECT_EQ(clipboard(), "31\t09:30:12\r\nFinish\t09:34:15\r\n");
}

TEST_F(Readout, OnlyStartAndFinishHaveNames)
{
    // Bytes 1 to 3 of cell 04 play no part in the readout.
    desk().putCard(cardWith({{0x04, "0A123456"},
                             {0x05, "F1080000"},
                             {0x06, "F3080001"},
                             {0x07, "01080002"},
                             {0x08, "EF080003"},
                             {0x09, "FF080004"},
                             {0x0A, "F0080005"}}));

    readCard();

    // F1 and F0 are the two named codes. Their neighbours F3 and EF, and the extremes 01 and FF,
    // show as plain decimal numbers.
    EXPECT_EQ(rows(), (PunchRows{{"Start", "08:00:00"},
                                 {"243", "08:00:01"},
                                 {"1", "08:00:02"},
                                 {"239", "08:00:03"},
                                 {"255", "08:00:04"},
                                 {"Finish", "08:00:05"}}));
    EXPECT_TRUE(done());
}

// Setup and command cards, and an empty cell 04, have no punch cells to read.
TEST_F(Readout, LastPunchCellBelowFiveReadsNoPunchCellAndSucceeds)
{
    // Byte 0 is 00, 02, 03 or 04 here, all below the first punch cell. The punch in cell 05 would
    // show up in the rows if it were read all the same.
    for (const char* cell04 : {"00010000", "02020000", "03030303", "04000000", "00000000"}) {
        SCOPED_TRACE(cell04);
        desk().reset();
        desk().putCard(cardWith({{0x04, cell04}, {0x05, "1F093012"}}));

        readCard();

        EXPECT_EQ(CommandsSent(), (std::vector{std::pair{0x01, 0x04}, SignalSent}));
        EXPECT_EQ(rows(), PunchRows{});
        EXPECT_TRUE(done());
        EXPECT_EQ(clipboard(), "");
    }
}

// The card ends at 7F; the desk leaves the address after it unanswered.
TEST_F(Readout, LastPunchCellPastTheCardFailsKeepingTheRowsRead)
{
    desk().putCard(cardWith({{0x04, "81000000"}, {0x05, "1F093012"}, {0x7F, "F0100000"}}));

    readCard();

    // Cell 04 asks for cells up to 81, but the readout ends at 80, the first address without an
    // answer, so 81 is never asked for.
    auto expected = reads(0x04, 0x80);
    expected.emplace_back(0x01, 0x80); // asked once more after no reply
    EXPECT_EQ(CommandsSent(), expected);
    EXPECT_EQ(rows(), (PunchRows{{"31", "09:30:12"}, {"Finish", "10:00:00"}}));
    EXPECT_EQ(desk().signals, 0);
    EXPECT_FALSE(done());
}

TEST_F(Readout, FailedPunchCellKeepsTheRowsReadAndShowsNothing)
{
    // Exchanges 1 to 3 read cells 04, 05 and 06, which leaves two punches. Cell 04 names 09 as the
    // last cell, so the failure comes in the middle of the list.
    const struct {
        const char* name;
        std::function<void()> arrange; // acts on exchange 4, the read of cell 07
    } cases[] = {
        {"card taken", [] { desk().cardChanges[4] = std::nullopt; }},
        {"wrong reply", [] { desk().faults[4] = {Fault::WrongReply}; }},
        {"reply without the cell",
         [] {
             desk().faults[4] = {Fault::Short, 5};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desk().reset();
        desk().putCard(
            cardWith({{0x04, "09000000"}, {0x05, "1F093012"}, {0x06, "20093100"}, {0x07, "21093200"}}));
        c.arrange();

        readCard();

        EXPECT_EQ(rows(), (PunchRows{{"31", "09:30:12"}, {"32", "09:31:00"}}));
        EXPECT_EQ(desk().signals, 0);
        EXPECT_FALSE(done());
        EXPECT_EQ(desk().openHandles(), 0);
    }
}

TEST_F(Readout, WithoutCardOrReaderNothingIsReadNorShown)
{
    // Both cases give an empty list; the number of opens tells them apart. A missing card is
    // noticed only by asking the reader, a missing reader before anything is opened.
    const struct {
        const char* name;
        std::function<void()> arrange;
        int opens;
    } cases[] = {
        {"no card", [] {}, 2}, // the read of cell 04 reopens the reader once
        {"no reader", [] { desk().devices.clear(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desk().reset();
        c.arrange();

        readCard();

        EXPECT_EQ(rows(), PunchRows{});
        EXPECT_EQ(desk().count(Event::Open), c.opens);
        EXPECT_EQ(desk().signals, 0);
        EXPECT_FALSE(done());
        EXPECT_EQ(desk().openHandles(), 0);
    }
}

// A reply that stops early leaves a short cell text; it is listed as far as it goes.
TEST_F(Readout, ShortCellTextsAreListedAsFarAsTheyGo)
{
    desk().putCard(cardWith({{0x04, "07000000"}, {0x05, "1F093012"}, {0x07, "F0093415"}}));
    // The cell's bytes start after the first five of a reply, so length 6 leaves one byte of it
    // and length 7 two. One byte of cell 04 is enough to know that 07 is the last punch cell.
    desk().faults[1] = {Fault::Short, 6}; // cell 04 reads "07"
    desk().faults[2] = {Fault::Short, 7}; // cell 05 reads "1F09"
    desk().faults[4] = {Fault::Short, 6}; // cell 07 reads "F0"

    readCard();

    // Missing time digits stay blank between the colons: 1F09 has only the hour, F0 no time at
    // all. Neither makes the readout fail.
    EXPECT_EQ(rows(), (PunchRows{{"31", "09::"}, {"Finish", "::"}}));
    EXPECT_TRUE(done());
}

TEST(PunchListClipboard, EmptyListGivesTheEmptyText)
{
    EXPECT_EQ(PunchListClipboardText({}), "");
}

TEST_F(Readout, FreshlyFormattedCardReadsAsAnEmptyList)
{
    desk().putCard(cardWith({{0x04, "07000000"}, {0x05, "1F093012"}, {0x07, "F0093415"}}));
    // The card number goes in as a plain 0, and the format alone accounts for the first signal and
    // 256 exchanges.
    FormatCard(connection, 0, SettableClock{{13, 45, 7, 500}});
    ASSERT_EQ(desk().signals, 1);

    readCard();

    EXPECT_EQ(desk().signals, 2);
    // The blank image has 05 in byte 0 of cell 04, so one punch cell is still read and found
    // empty.
    EXPECT_EQ(desk().exchanges, 256 + 2); // cells 04 and 05
    EXPECT_EQ(rows(), PunchRows{});
    EXPECT_TRUE(done());
}

// A Read Card click handled while a format lets events run waits for the format
// to end, then reads the card it left.
TEST_F(Readout, ReadCardClickedDuringAFormatRunsAfterIt)
{
    desk().putCard(cardWith({{0x04, "07000000"}, {0x05, "1F093012"}, {0x07, "F0093415"}}));
    const SettableClock clock{{13, 45, 7, 500}};
    int clicks = 0;
    onEvents = [&] {
        // After 128 exchanges cells 00 to 3F are done and the format is half-way. The counter lets
        // only the first event pass at that point click; the check on it below also shows that
        // there was exactly one.
        if (desk().exchanges == 2 * 0x40 && clicks++ == 0)
            gate.run([&] { readCard(); }, qtx::test::QueueWaitingForLock);
    };

    gate.run([&] { FormatCard(connection, 12345, clock); }, qtx::test::QueueWaitingForLock);

    EXPECT_EQ(clicks, 1);
    // The whole format and its signal come first, then the readout's two reads and its own signal.
    // A readout that cut in would put its reads among the format's commands.
    auto expected = FormatCommands();
    expected.push_back(SignalSent);
    for (const auto& read : reads(0x04, 0x05))
        expected.push_back(read);
    expected.push_back(SignalSent);
    EXPECT_EQ(CommandsSent(), expected);
    EXPECT_EQ(desk().card->cellText(0x01), "00134507");
    EXPECT_EQ(desk().card->cellText(0x03), "913D0000");
    // Cells 05 and 07 held punches before. The empty list below therefore comes from the formatted
    // card, not the old one.
    for (int address : {0x05, 0x07, 0x7F})
        EXPECT_EQ(desk().card->cellText(address), "00000000");
    EXPECT_EQ(rows(), PunchRows{});
    EXPECT_TRUE(done());
    EXPECT_EQ(gate.queuedOperations(), 0u);
}

// The command line's readout: the number and kind first, over the same connection.
struct NumberedCase {
    // Becomes the last part of the test's name, for which GoogleTest takes letters, digits and
    // underscores only.
    const char* name;
    const char* cell04;
    CardKind kind;
    OperationOutcome outcome;
    // The number, the kind and the punches lie in consecutive cells, so the last address is enough
    // to state all the reads expected.
    int lastCellRead;
};

class NumberedReadout : public Readout, public ::testing::WithParamInterface<NumberedCase> {};

TEST_P(NumberedReadout, ReadsNumberAndKindThenOnlyAPunchCardsPunches)
{
    const NumberedCase& c = GetParam();
    // All kinds get the same two punches, so a kind that must not be read as punches would give
    // itself away by listing them.
    desk().putCard(cardWith({{CardNumberCell, CardNumberCellText(31234)},
                             {CardKindCell, c.cell04},
                             {0x05, "1F093012"},
                             {0x06, "F0093415"}}));
    readout = ReadNumberedCard(connection);
    const CardIdentity& card = readout.card;

    EXPECT_EQ(readout.outcome, c.outcome);

    // Number and kind are known even where the outcome is NotDone: a setup or command card is
    // recognised, but has no punches to give.
    EXPECT_TRUE(card.known);
    EXPECT_EQ(card.number, 31234);
    EXPECT_EQ(card.kind, c.kind);
    auto expected = reads(CardNumberCell, c.lastCellRead);
    // A card that isn't a punch card ends the readout after cell 04 without a signal.
    if (c.outcome == OperationOutcome::Done)
        expected.push_back(SignalSent);
    EXPECT_EQ(CommandsSent(), expected);
    // Two punches only if the reads went on to cell 06. A punch card whose byte 0 is 04 succeeds
    // with none.
    EXPECT_EQ(readout.punches.size(),
              c.outcome == OperationOutcome::Done && c.lastCellRead == 0x06 ? 2u : 0u);
}

// Cell 04 alone decides the kind: 03030303 is a switch-off card, while 04000000 is a punch card
// without punch cells.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberedReadout,
    ::testing::Values(
        NumberedCase{"Punches", "06000000", CardKind::Punches, OperationOutcome::Done, 0x06},
        NumberedCase{"NoPunchCells", "04000000", CardKind::Punches, OperationOutcome::Done, 0x04},
        NumberedCase{"Setup", "00010000", CardKind::Setup, OperationOutcome::NotDone, 0x04},
        NumberedCase{"SwitchOn", "02020000", CardKind::SwitchOn, OperationOutcome::NotDone, 0x04},
        NumberedCase{"SwitchOff", "03030303", CardKind::SwitchOff, OperationOutcome::NotDone, 0x04},
        // Byte 0 names cell 05, which is not read as a punch.
        NumberedCase{"BatteryCheck", "05050505", CardKind::BatteryCheck, OperationOutcome::NotDone, 0x04}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Readout, NumberedReadoutOfACardTakenAtItsKindKnowsNoCard)
{
    desk().putCard(cardWith({{CardNumberCell, CardNumberCellText(7)}, {CardKindCell, "00010000"}}));
    desk().cardChanges[2] = std::nullopt; // exchange 2: the read of cell 04
    readout = ReadNumberedCard(connection);

    EXPECT_EQ(readout.outcome, OperationOutcome::NotDone);
    // The number 7 was read in exchange 1, but it counts for nothing without the kind: the card is
    // known only once both cells have been read.
    EXPECT_FALSE(readout.card.known);
    EXPECT_EQ(desk().signals, 0);
}
