// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "desk_test.h"
#include "permanent_reader_fakes.h"
#include "run_policies.h"

#include "card/card_memory.h"
#include "gate/gated_operations.h"
#include "service/permanent_reader.h"
#include "service/record_formats.h"
#include "text/hex_text.h"

#include <functional>
#include <optional>
#include <random>

using namespace qtx;
using desk::Event;
using desk::Fault;
using fakes::CrLfLines;
using fakes::ReadBytes;
using fakes::WriteBytes;

namespace {

// The expected text for WorkedExampleCard in the event centre format: one line for the whole card.
// The date and the first time, 10:20:05, come from the FixedDate and FakeUi defaults and not from
// the card, so changing either fake breaks this text.
const std::string WorkedExampleQtx =
    "QTX;13.12.2025;10:20:05;1234;S;10:00:00;31;10:05:12;32;10:09:47;F;10:15:30";
// The same card in the other format gives one line per punch. The last two fields are the punch's
// place counted from 0 and the number of punches, so four punches end in 0;4 to 3;4. Start and
// finish appear as 2;STA and 6;FIN, a control as its own number with CN.
const std::vector<std::string> WorkedExampleSi = {
    "1;1234;2;STA;RDO;1;13.12.2025;10:00:00;0;4",
    "1;1234;31;CN;RDO;1;13.12.2025;10:05:12;1;4",
    "1;1234;32;CN;RDO;1;13.12.2025;10:09:47;2;4",
    "1;1234;6;FIN;RDO;1;13.12.2025;10:15:30;3;4",
};

} // namespace

// Runs a PermanentReader against the simulated desk, with real files in temporary folders and a
// timer that does nothing by itself. A test puts a card on the desk or takes it off, calls tick()
// in place of the timer, and then compares the bytes of the result file, the pending lines, the
// card marker, and the numbers of exchanges and signals. What makes a card count as new is a tick
// that finds no card, so most sequences alternate between presenting and removing.
class PermanentReaderTest : public DeskTest {
protected:
    // Besides hooking up later changes, tell() passes on the present values at once, so each test
    // starts with an empty file name and the event centre format.
    PermanentReaderTest() { ui.tell(reader); }

    void TearDown() override
    {
        // These hold for each test, also for those that make exchanges fail: whatever happens in a
        // tick, the device must be closed again by its end. They come before the base class tears
        // its own part down.
        EXPECT_EQ(connection.Device, nullptr) << "the reader was left open";
        EXPECT_EQ(desk().openHandles(), 0);
        DeskTest::TearDown();
    }

    // Goes straight to the run object, whatever ui.timerOn says. That lets a test deliver a tick
    // after a stop or in the middle of another tick.
    void tick() { readerRun.tick(); }
    void click() { readerRun.startOrStop(); }
    // Started with no card on the reader, so that the next card presented is new.
    void startOnEmptyReader()
    {
        // A new reader has the marker Initial, and from there a card that is present is not read.
        // The empty tick brings the marker to White, the state from which the next card is read.
        desk().takeCard();
        click();
        tick();
        ASSERT_EQ(reader.cardMarker(), CardMarker::White);
    }
    // Presents card and ticks; returns the exchanges the tick made.
    int presentAndTick(const desk::Card& card)
    {
        desk().putCard(card);
        // Taken after the card is laid down and before the tick, so the difference counts the
        // poll, its repeats and the reading of the card.
        const int before = desk().exchanges;
        tick();
        return desk().exchanges - before;
    }
    void removeAndTick()
    {
        // This tick does two jobs: it brings the marker back to White, and it makes another
        // attempt at lines still pending. Tests with a failing file therefore see one more write
        // attempt here.
        desk().takeCard();
        tick();
    }

    static desk::Card WorkedExampleCard()
    {
        // Cell 03 carries the card number, and the first byte of cell 04 names the last punch
        // cell, here 08. A punch cell is a code in hex followed by the time in plain digits:
        // 1F100512 is control 31 at 10:05:12, F1 marks the start and F0 the finish.
        return cardWith({{0x03, "22060000"},
                         {0x04, "08000000"},
                         {0x05, "F1100000"},
                         {0x06, "1F100512"},
                         {0x07, "20100947"},
                         {0x08, "F0101530"}});
    }
    static desk::Card CardNumbered(int n, const std::string& punch = "1F100512")
    {
        // A card with one punch: cell 04 names cell 05 as the last one, and cell 05 is also the
        // first punch cell. The default punch is control 31 at 10:05:12, which the expected lines
        // in the tests rely on.
        return cardWith({{0x03, CardNumberCellText(n)}, {0x04, "05000000"}, {0x05, punch}});
    }

    // Follows the name set last in ui, so after a change of file it reads the new one. A missing
    // file reads as empty text, so a test that must tell the two apart has to ask for the file's
    // existence.
    std::string fileBytes() const { return ReadBytes(ui.fileName); }

    // The order of these members matters. The reader is built from references to those above it
    // and is destroyed before them, and a hold it still has then counts down awake.living, so
    // awake must outlive it.
    fakes::FakeUi ui;
    fakes::FakeKeepAwake awake;
    fakes::FixedDate date;
    fakes::FaultyFiles files;
    fakes::TempFolder folder;
    // The name of plain ASCII, for which the tests expect no byte order mark. Tests of the mark
    // set UTF-8 here.
    std::string codeset = "ANSI_X3.4-1968";
    // The lambda looks the codeset up at each call, so a test can still change it after the writer
    // has been built.
    ResultFileWriter writer{files, [this] { return codeset; }};
    // A second set of faults, so that refusing or cutting short the result file leaves the journal
    // working.
    fakes::FaultyFiles held; // the journal's
    fakes::TempFolder dataFolder;
    CardJournal journal{held, NewJournalPath(dataFolder.path())};
    PermanentReader reader{connection, ui, ui.clockText(), date, writer, journal, awake.function()};
    PermanentReaderRun readerRun{reader, gate, ui};
};

TEST_F(PermanentReaderTest, StartAndStopSwitchCaptionAndTimer)
{
    EXPECT_FALSE(reader.running());
    click();
    EXPECT_TRUE(reader.running());
    EXPECT_EQ(ui.caption, "Stop");
    EXPECT_TRUE(ui.timerOn);
    click();
    EXPECT_FALSE(reader.running());
    EXPECT_EQ(ui.caption, "Start");
    EXPECT_FALSE(ui.timerOn);
}

TEST_F(PermanentReaderTest, ComputerIsKeptAwakeFromStartToStop)
{
    EXPECT_EQ(awake.living, 0);
    const int living[] = {1, 0, 1, 0}; // after each click
    for (int expected : living) {
        click();
        EXPECT_EQ(awake.living, expected) << "running " << reader.running();
    }
    // Two starts and two stops give two reasons: a hold is asked for at each start, and a stop
    // asks for nothing.
    EXPECT_EQ(awake.reasons, std::vector<std::string>(2, PermanentReader::AwakeReason));

    // A stop in the middle of a tick lets the computer sleep at once, before the card in hand is done.
    startOnEmptyReader();
    // Starts at a count that cannot occur, so the test also fails if the event pass that should
    // stop the reader never comes.
    int livingAtStop = -1;
    onEvents = [&] {
        if (eventPasses == 2) {
            click();
            livingAtStop = awake.living;
        }
    };
    presentAndTick(WorkedExampleCard());
    EXPECT_EQ(livingAtStop, 0);
}

TEST_F(PermanentReaderTest, ReaderThatEndsWhileRunningLetsTheComputerSleep)
{
    // A count of its own, so that only the inner reader's hold is seen when that reader is
    // destroyed.
    fakes::FakeKeepAwake ownAwake;
    {
        PermanentReader running{connection, ui, ui.clockText(), date, writer, journal, ownAwake.function()};
        ui.tell(running);
        PermanentReaderRun runningRun{running, gate, ui};
        runningRun.startOrStop();
        EXPECT_EQ(ownAwake.living, 1);
        // The callbacks in ui hold a reference to the inner reader. They must point to the
        // fixture's reader again before the inner one is destroyed, or the next change of file or
        // format would reach a dead object.
        ui.tell(reader);
    }
    EXPECT_EQ(ownAwake.living, 0);
}

// Without a way to keep the computer awake the reader runs as it would anyway,
// and the front end hears of it at each Start.
TEST_F(PermanentReaderTest, RefusedKeepAwakeIsToldAndTheReaderRunsOn)
{
    awake.refuse = true;
    ui.fileName = folder.file("results.csv");
    startOnEmptyReader();
    presentAndTick(CardNumbered(5));
    // This click stops the reader and the next one starts it again, which accounts for the second
    // "may sleep". Stopping without a hold tells nothing.
    click();
    click();
    EXPECT_EQ(ui.told, (std::vector<std::string>{"may sleep", "card 5 1 written", "may sleep"}));
    EXPECT_EQ(fileBytes(), CrLfLines({"QTX;13.12.2025;10:20:05;5;31;10:05:12"}));
    EXPECT_EQ(awake.living, 0);
}

TEST_F(PermanentReaderTest, WorkedExampleInBothFormatsAndFormatSwitchedBetweenCards)
{
    ui.fileName = folder.file("results.csv");
    startOnEmptyReader();
    // The poll's answer is used again for the reading: cell 04 already tells where the punches
    // end, so it is not read twice. That makes 1 poll, 1 card number and 4 punch cells.
    EXPECT_EQ(presentAndTick(WorkedExampleCard()), 6); // cells 04, 03, 05 to 08
    EXPECT_EQ(desk().signals, 1);
    EXPECT_EQ(fileBytes(), CrLfLines({WorkedExampleQtx}));

    removeAndTick();
    ui.eventCentreFormat = false;
    presentAndTick(WorkedExampleCard());
    EXPECT_EQ(desk().signals, 2);
    std::vector<std::string> expected = {WorkedExampleQtx};
    expected.insert(expected.end(), WorkedExampleSi.begin(), WorkedExampleSi.end());
    EXPECT_EQ(fileBytes(), CrLfLines(expected));
    EXPECT_TRUE(ui.timerOn);
}

TEST_F(PermanentReaderTest, PendingLinesKeepTheFormatOfTheirCard)
{
    startOnEmptyReader();
    presentAndTick(CardNumbered(1));
    removeAndTick();
    ui.eventCentreFormat = false;
    presentAndTick(CardNumbered(2));
    removeAndTick();
    // This format has one line per punch, so a card without punches gives no line. It still counts
    // as read and is signalled, hence three signals but two pending lines.
    presentAndTick(cardWith({{0x03, CardNumberCellText(3)}, {0x04, "05000000"}})); // no punch
    EXPECT_EQ(desk().signals, 3);
    ui.eventCentreFormat = true;

    const std::vector<std::string> expected = {"QTX;13.12.2025;10:20:05;1;31;10:05:12",
                                               "1;2;31;CN;RDO;1;13.12.2025;10:05:12;0;1"};
    EXPECT_EQ(reader.pendingLines(), expected);
    EXPECT_EQ(files.attempts, 0); // no file chosen: nothing tried

    // A file chosen while stopped receives them at the first tick after Start.
    click();
    ui.fileName = folder.file("later.csv");
    // The reader is stopped, so this tick leaves the lines pending although a file is now chosen.
    tick();
    EXPECT_EQ(reader.pendingLineCount(), 2u);
    click();
    tick();
    EXPECT_EQ(fileBytes(), CrLfLines(expected));
    EXPECT_EQ(reader.pendingLineCount(), 0u);
}

TEST_F(PermanentReaderTest, CardMarkerTransitions)
{
    // Each row brings a fresh reader to the marker "before", then makes one tick with or without a
    // card. White with a card is the one combination that reads it. Initial changes only when the
    // reader is seen empty.
    const struct {
        CardMarker before;
        bool cardThere;
        CardMarker after;
        bool cardRead;
    } rows[] = {
        {CardMarker::Initial, false, CardMarker::White, false},
        {CardMarker::Initial, true, CardMarker::Initial, false},
        {CardMarker::White, false, CardMarker::White, false},
        {CardMarker::White, true, CardMarker::Yellow, true},
        {CardMarker::Yellow, true, CardMarker::Yellow, false},
        {CardMarker::Yellow, false, CardMarker::White, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "before " << int(row.before) << ", card " << row.cardThere);
        desk().reset();
        fakes::FakeUi rowUi;
        PermanentReader rowReader(connection, rowUi, rowUi.clockText(), date, writer, journal,
                                  awake.function());
        rowUi.tell(rowReader);
        PermanentReaderRun rowReaderRun{rowReader, gate, rowUi};
        rowReaderRun.startOrStop();
        desk().putCard(CardNumbered(5));
        // Initial needs no preparation. White takes one tick without a card, and Yellow takes a
        // further tick with one, so a Yellow row passes through both blocks.
        if (row.before != CardMarker::Initial) {
            desk().takeCard();
            rowReaderRun.tick();
        }
        if (row.before == CardMarker::Yellow) {
            desk().putCard(CardNumbered(5));
            rowReaderRun.tick();
        }
        ASSERT_EQ(rowReader.cardMarker(), row.before);

        if (row.cardThere)
            desk().putCard(CardNumbered(5));
        else
            desk().takeCard();
        // Reaching Yellow has already caused a signal and a pending line, so the row is judged by
        // what its last tick adds.
        const int signalsBefore = desk().signals;
        const std::size_t linesBefore = rowReader.pendingLineCount();
        rowReaderRun.tick();
        EXPECT_EQ(rowReader.cardMarker(), row.after);
        EXPECT_EQ(rowUi.shownMarker, row.after);
        EXPECT_EQ(desk().signals - signalsBefore, row.cardRead ? 1 : 0);
        EXPECT_EQ(rowReader.pendingLineCount() - linesBefore, row.cardRead ? 1u : 0u);
    }
}

TEST_F(PermanentReaderTest, CardAlreadyThereAtFirstStartIsReadOnlyWhenPresentedAgain)
{
    desk().putCard(CardNumbered(9));
    click();
    tick();
    tick();
    // Two ticks, one exchange each: the marker is still Initial, so neither card number nor
    // punches were asked for.
    EXPECT_EQ(desk().exchanges, 2); // only the polls
    EXPECT_EQ(reader.pendingLineCount(), 0u);

    removeAndTick();
    presentAndTick(CardNumbered(9));
    EXPECT_EQ(reader.pendingLineCount(), 1u);
    // Left on the reader, it is only polled.
    EXPECT_EQ(presentAndTick(CardNumbered(9)), 1);
    EXPECT_EQ(reader.pendingLineCount(), 1u);
    EXPECT_EQ(desk().signals, 1);
}

TEST_F(PermanentReaderTest, CardReplacedBetweenTwoPollsStaysUnread)
{
    startOnEmptyReader();
    presentAndTick(CardNumbered(1));
    // The poll reads cell 04 alone and not the card number, so it cannot tell card 2 from card 1.
    // Without an empty poll in between, the marker stays Yellow and the new card is merely polled.
    EXPECT_EQ(presentAndTick(CardNumbered(2)), 1);
    EXPECT_EQ(presentAndTick(CardNumbered(2)), 1);
    removeAndTick();
    presentAndTick(CardNumbered(2));
    EXPECT_EQ(reader.pendingLines(), (std::vector<std::string>{"QTX;13.12.2025;10:20:05;1;31;10:05:12",
                                                               "QTX;13.12.2025;10:20:05;2;31;10:05:12"}));
}

TEST_F(PermanentReaderTest, FailedPollMakesTheCardReadAgain)
{
    startOnEmptyReader();
    presentAndTick(CardNumbered(4));
    // Faults are keyed by the running number of the exchange, so the next one is exchanges + 1. A
    // wrong reply is not repeated and counts as no card, which turns the marker White. The next
    // good poll then reads the same card a second time.
    desk().faults[desk().exchanges + 1] = {Fault::WrongReply}; // the poll fails, the card stays
    EXPECT_EQ(presentAndTick(CardNumbered(4)), 1);
    EXPECT_EQ(reader.cardMarker(), CardMarker::White);
    presentAndTick(CardNumbered(4));
    EXPECT_EQ(reader.pendingLineCount(), 2u);
    EXPECT_EQ(desk().signals, 2);
}

// A poll that cannot reach the reader says nothing about the card: one lying there
// since its signal is not read again when the reader comes back. A reader that
// takes the poll and stays silent has no card.
TEST_F(PermanentReaderTest, PollThatCannotReachTheReaderKeepsTheMarker)
{
    const struct {
        const char* name;
        std::function<void()> fault; // for one tick
        CardMarker during;
    } rows[] = {
        {"reader not listed", [] { desk().devices.clear(); }, CardMarker::Yellow},
        {"reader cannot be opened", [] { desk().devices.front().openable = false; }, CardMarker::Yellow},
        {"write fails: reader drops out once opened",
         [] {
             // Takes the device away once its handle has been made non-blocking. Opening has
             // succeeded by then, so it is the write that fails.
             desk().beforeCall = [] {
                 if (!desk().log.empty() && desk().log.back().kind == Event::NonBlocking)
                     desk().devices.clear();
             };
         },
         CardMarker::Yellow},
        {"reader silent",
         [] {
             // A silent read is tried once more, so both exchanges must stay silent for the poll
             // to end without a card.
             desk().faults = {{desk().exchanges + 1, {Fault::Silent}},
                              {desk().exchanges + 2, {Fault::Silent}}};
         },
         CardMarker::White},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        desk().reset();
        fakes::FakeUi rowUi;
        PermanentReader rowReader(connection, rowUi, rowUi.clockText(), date, writer, journal,
                                  awake.function());
        rowUi.tell(rowReader);
        PermanentReaderRun rowReaderRun{rowReader, gate, rowUi};
        rowReaderRun.startOrStop();
        rowReaderRun.tick();
        desk().putCard(CardNumbered(7));
        rowReaderRun.tick();
        ASSERT_EQ(desk().signals, 1);

        row.fault();
        rowReaderRun.tick();
        EXPECT_EQ(rowReader.cardMarker(), row.during);
        // Clears the fault along with the signal counter, so the signals checked below are those
        // of the two following ticks.
        desk().reset();
        desk().putCard(CardNumbered(7)); // still lying there
        rowReaderRun.tick();
        rowReaderRun.tick();
        const bool readAgain = row.during == CardMarker::White;
        EXPECT_EQ(desk().signals, readAgain ? 1 : 0);
        // One line is left from the first reading. A marker that had turned White adds a second
        // line for the same card.
        EXPECT_EQ(rowReader.pendingLineCount(), readAgain ? 2u : 1u);
        // The rows share one journal and no result file takes the lines, so they are dropped
        // before the next row builds its reader.
        rowReader.discardPendingLines();
    }
}

TEST_F(PermanentReaderTest, CardWhoseReadingFailsGivesNothingAndIsNotRetried)
{
    // Exchanges of the tick: 1 the poll (cell 04), 2 cell 03, 3 cell 05, 4 cell 06.
    const desk::Card card =
        cardWith({{0x03, "22060000"}, {0x04, "06000000"}, {0x05, "F1100000"}, {0x06, "1F100512"}});
    // Fault and card change numbers count from the start of the tick. Silence is repeated once, a
    // wrong or short reply is not: cell 06 silent at 4 and 5 gives 5 exchanges, cell 05 cut short
    // gives 3. The card taken away at 4 is back at 6, which is the next tick's poll. With 82 in
    // cell 04, the 0x7B cells 05 to 7F answer and cell 80 is tried twice: 2 + 123 + 2 = 127.
    const struct {
        const char* name;
        std::map<int, desk::PlannedFault> faults;
        std::map<int, std::optional<desk::Card>> cardChanges;
        std::string cardKind = "06000000";
        int exchanges;
    } cases[] = {
        {"cell 03 not answered", {{2, {Fault::WrongReply}}}, {}, "06000000", 2},
        {"cell 03 cut short", {{2, {Fault::Short, 6}}}, {}, "06000000", 2},
        {"punch cell silent twice", {{4, {Fault::Silent}}, {5, {Fault::Silent}}}, {}, "06000000", 5},
        {"punch cell cut short", {{3, {Fault::Short, 8}}}, {}, "06000000", 3},
        {"card taken away during the reading", {}, {{4, std::nullopt}, {6, card}}, "06000000", 5},
        {"last punch cell past the card's end", {}, {}, "82000000", 2 + 0x7B + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desk().reset();
        fakes::FakeUi caseUi;
        PermanentReader caseReader(connection, caseUi, caseUi.clockText(), date, writer, journal,
                                   awake.function());
        caseUi.tell(caseReader);
        PermanentReaderRun caseReaderRun{caseReader, gate, caseUi};
        caseReaderRun.startOrStop();
        caseReaderRun.tick(); // no card: white

        desk::Card presented = card;
        presented.setCell(0x04, c.cardKind);
        desk().putCard(presented);
        const int start = desk().exchanges;
        for (const auto& [n, fault] : c.faults)
            desk().faults[start + n] = fault;
        for (const auto& [n, change] : c.cardChanges)
            desk().cardChanges[start + n] = change;
        caseReaderRun.tick();
        EXPECT_EQ(desk().exchanges - start, c.exchanges);
        EXPECT_EQ(caseReader.pendingLineCount(), 0u);
        EXPECT_EQ(desk().signals, 0);
        // Yellow even though nothing was gained. This is what keeps a faulty card from being tried
        // again at each tick until it is lifted and presented anew.
        EXPECT_EQ(caseReader.cardMarker(), CardMarker::Yellow);
        EXPECT_EQ(connection.Device, nullptr);

        // While it lies there it is only polled.
        caseReaderRun.tick();
        EXPECT_EQ(desk().exchanges - start, c.exchanges + 1);
        EXPECT_EQ(desk().signals, 0);
    }
}

TEST_F(PermanentReaderTest, ReaderGoneAfterThePollEndsTheTickWithoutWriting)
{
    ui.fileName = folder.file("results.csv");
    startOnEmptyReader();
    files.refuseOpen = true;
    presentAndTick(CardNumbered(1)); // one line, not written
    files.clearFaults();
    removeAndTick();
    ASSERT_EQ(reader.pendingLineCount(), 0u);

    files.refuseOpen = true;
    presentAndTick(CardNumbered(2));
    files.clearFaults();
    removeAndTick(); // written now
    ASSERT_EQ(reader.pendingLineCount(), 0u);

    // A pending line, then a card whose reader goes away after the poll.
    files.refuseOpen = true;
    presentAndTick(CardNumbered(3));
    removeAndTick();
    files.clearFaults();
    const int attempts = files.attempts;
    // The hook runs as the poll's exchange begins, when the device is already open. The poll
    // therefore still succeeds, and the next opening, for cell 03, fails.
    desk().beforeExchange = [&](int) { desk().devices.front().openable = false; };
    presentAndTick(CardNumbered(4));
    EXPECT_EQ(reader.cardMarker(), CardMarker::Yellow);
    // A tick that loses the reader ends before its write attempt, so the line of card 3 waits
    // although the file could take it.
    EXPECT_EQ(files.attempts, attempts);
    EXPECT_EQ(reader.pendingLineCount(), 1u);
    EXPECT_TRUE(ui.timerOn);
    EXPECT_EQ(desk().signals, 3);
}

TEST_F(PermanentReaderTest, UnwritableFileKeepsLinesUntilTheyCanBeWrittenOnce)
{
    // Each case makes the file unwritable and returns what mends it.
    const struct {
        const char* name;
        std::function<std::function<void()>()> makeUnwritable;
    } cases[] = {
        {"disk full part-way",
         [this] {
             // The first line has 39 bytes with its line end, so 30 go in and the rest fails. The
             // part written has to be cut off again, or the file would no longer hold just "old".
             // After that the budget is 0 and each write fails at once.
             files.writeBudget = 30;
             return [this] { files.clearFaults(); };
         }},
        {"data not synced",
         [this] {
             // The bytes do go into the file here, but they do not count as written until they are
             // synced. They must be cut back, or the next attempt would add the same line twice.
             files.failSync = true;
             return [this] { files.clearFaults(); };
         }},
        {"locked by another program",
         [this] {
             // Held by a shared pointer because std::function needs a callable that can be copied,
             // and the lock itself cannot be.
             auto lock = std::make_shared<fakes::ForeignLock>(ui.fileName);
             return [lock]() mutable { lock.reset(); };
         }},
        {"read-only file",
         [this] {
             // Where permissions do not hold this process back, as for root, a refused opening
             // plays the read-only file.
             files.refuseOpen = !fakes::SetReadOnly(ui.fileName, true);
             return [this] {
                 fakes::SetReadOnly(ui.fileName, false);
                 files.clearFaults();
             };
         }},
    };
    startOnEmptyReader();
    int card = 0;
    std::vector<std::string> written;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.fileName = folder.file(std::string(c.name) + ".csv");
        fakes::WriteBytes(ui.fileName, "old\r\n");
        // Must come after the file has been chosen and filled, since the cases lock or protect the
        // file named in ui.
        const auto mend = c.makeUnwritable();
        std::vector<std::string> lines;
        for (int k = 0; k < 3; ++k) {
            ++card;
            presentAndTick(CardNumbered(card));
            removeAndTick();
            lines.push_back("QTX;13.12.2025;10:20:05;" + std::to_string(card) + ";31;10:05:12");
            EXPECT_EQ(reader.pendingLines(), lines);
            EXPECT_EQ(fileBytes(), "old\r\n");
        }
        mend();
        tick();
        EXPECT_EQ(reader.pendingLineCount(), 0u);
        EXPECT_EQ(fileBytes(), "old\r\n" + CrLfLines(lines));
        // One more tick with nothing pending shows that the lines are not appended again.
        tick();
        EXPECT_EQ(fileBytes(), "old\r\n" + CrLfLines(lines));
    }
}

TEST_F(PermanentReaderTest, MissingFolderKeepsLinesUntilItExists)
{
    ui.fileName = folder.file("later/results.csv");
    startOnEmptyReader();
    presentAndTick(CardNumbered(1));
    removeAndTick();
    // A missing file is created when there are lines for it, but a missing folder is not, so the
    // line waits until the test makes the folder.
    EXPECT_EQ(reader.pendingLineCount(), 1u);
    std::filesystem::create_directory(folder.file("later"));
    tick();
    EXPECT_EQ(fileBytes(), "QTX;13.12.2025;10:20:05;1;31;10:05:12\r\n");
}

// A front end hears of every card once, after the attempt to write it, and of
// every attempt that leaves lines waiting, with its reason.
TEST_F(PermanentReaderTest, EachCardAndEachWaitIsToldToTheUi)
{
    ui.fileName = folder.file("results.csv");
    startOnEmptyReader();
    presentAndTick(WorkedExampleCard());
    tick(); // the same card still there
    removeAndTick();
    {
        // The lock opens a file that exists already, which the card written above has seen to.
        const fakes::ForeignLock lock(ui.fileName);
        presentAndTick(CardNumbered(7));
        removeAndTick();
    }
    tick();
    // The attempt comes before the report of the card, so "wait" stands ahead of "card 7 1
    // waiting". The last "wait" is from the tick after card 7 was removed. The successful write
    // after the lock tells nothing. The 4 for card 1234 includes start and finish.
    EXPECT_EQ(ui.told, (std::vector<std::string>{"card 1234 4 written", "wait", "card 7 1 waiting", "wait"}));
    EXPECT_EQ(reader.pendingLineCount(), 0u);
}

TEST_F(PermanentReaderTest, ByteOrderMarkOnlyUntilAnExistingFileWasAppended)
{
    codeset = "UTF-8";
    ui.fileName = folder.file("first.csv");
    startOnEmptyReader();
    presentAndTick(CardNumbered(1));
    EXPECT_EQ(fileBytes(), std::string(Utf8ByteOrderMark) + "QTX;13.12.2025;10:20:05;1;31;10:05:12\r\n");
    // Creating the file leaves the flag set. It falls with the first append to a file that was
    // already there.
    EXPECT_TRUE(reader.byteOrderMarkFlag());
    removeAndTick();
    presentAndTick(CardNumbered(2)); // appended: no mark in the middle
    EXPECT_EQ(fileBytes(), std::string(Utf8ByteOrderMark) + "QTX;13.12.2025;10:20:05;1;31;10:05:12\r\n" +
                               "QTX;13.12.2025;10:20:05;2;31;10:05:12\r\n");
    EXPECT_FALSE(reader.byteOrderMarkFlag());

    ui.fileName = folder.file("second.csv");
    removeAndTick();
    presentAndTick(CardNumbered(3));
    // The flag belongs to the reader and not to the file: once it has fallen, even a newly created
    // file starts without a mark.
    EXPECT_EQ(fileBytes(), "QTX;13.12.2025;10:20:05;3;31;10:05:12\r\n");
}

TEST_F(PermanentReaderTest, StopInTheMiddleOfATickStopsWhenTheTickEnds)
{
    ui.fileName = folder.file("results.csv");
    startOnEmptyReader();
    onEvents = [&] {
        if (eventPasses == 2) // after the read of cell 03
            click();
    };
    presentAndTick(WorkedExampleCard());
    EXPECT_FALSE(reader.running());
    EXPECT_EQ(ui.caption, "Start");
    EXPECT_FALSE(ui.timerOn);
    EXPECT_EQ(fileBytes(), CrLfLines({WorkedExampleQtx})); // the card in hand is finished

    // A tick that was already on its way does nothing.
    const int exchanges = desk().exchanges;
    // The timer may have fired just before the stop. Such a tick must neither poll nor arm the
    // timer again.
    tick();
    EXPECT_EQ(desk().exchanges, exchanges);
    EXPECT_FALSE(ui.timerOn);
}

TEST_F(PermanentReaderTest, StopAndStartInTheMiddleOfATickKeepItRunning)
{
    startOnEmptyReader();
    onEvents = [&] {
        if (eventPasses == 2)
            click();
        if (eventPasses == 3) {
            click();
            tick(); // a tick delivered in the middle does not nest
        }
    };
    const int starts = ui.timerStarts;
    // As many exchanges as for an undisturbed card: neither the stop and start nor the nested tick
    // adds or loses one.
    EXPECT_EQ(presentAndTick(WorkedExampleCard()), 6);
    EXPECT_TRUE(reader.running());
    EXPECT_EQ(ui.caption, "Stop");
    EXPECT_TRUE(ui.timerOn);
    EXPECT_EQ(ui.timerStarts, starts + 1); // armed once, when the tick ended
}

TEST_F(PermanentReaderTest, TickIsSkippedWhileAnotherReaderOperationRuns)
{
    click();
    const int starts = ui.timerStarts;
    bool ran = false;
    // Holds the gate while the tick arrives, as another operation on the reader would. The tick is
    // dropped and not queued, but it still has to arm the timer, or polling would end here for
    // good.
    gate.run(
        [&] {
            tick();
            ran = true;
        },
        qtx::test::QueueWaitingForLock);
    EXPECT_TRUE(ran);
    EXPECT_EQ(desk().exchanges, 0);
    EXPECT_EQ(ui.timerStarts, starts + 1); // the next tick one interval later
    EXPECT_TRUE(ui.timerOn);
}

TEST_F(PermanentReaderTest, IdleTickIsOneCellReadAndAtMostOneWriteAttempt)
{
    ui.fileName = folder.file("results.csv");
    startOnEmptyReader();
    files.refuseOpen = true;
    presentAndTick(CardNumbered(1));
    ASSERT_EQ(reader.pendingLineCount(), 1u);

    // One read of cell 04 over a reader opened and closed for it; with no card the
    // read is tried once more over a reopened reader.
    const auto idleTick = [&](int reads, int attempts) {
        desk().log.clear();
        const int exchanges = desk().exchanges;
        const int attemptsBefore = files.attempts;
        tick();
        EXPECT_EQ(desk().exchanges - exchanges, reads);
        // Bytes 3 and 4 of each report sent, taken as one number with the higher byte first, must
        // be 0x0104.
        for (const desk::Report& report : desk().writtenReports())
            EXPECT_EQ(report.at(3) * 256 + report.at(4), 0x0104) << "not a read of cell 04";
        EXPECT_EQ(desk().count(Event::Write), reads);
        EXPECT_EQ(desk().count(Event::Open), reads);
        EXPECT_EQ(desk().count(Event::Close), reads);
        EXPECT_EQ(files.attempts - attemptsBefore, attempts);
    };
    idleTick(1, 1); // card lying there, a line pending
    files.clearFaults();
    idleTick(1, 1); // written now
    idleTick(1, 0); // nothing pending
    desk().takeCard();
    idleTick(2, 0); // no card
}

TEST_F(PermanentReaderTest, WritePendingLinesNowForTheQuestionOnClose)
{
    startOnEmptyReader();
    presentAndTick(CardNumbered(1));
    const int exchanges = desk().exchanges;
    EXPECT_EQ(reader.pendingLineCount(), 1u);
    EXPECT_EQ(reader.resultFileName(), "");
    EXPECT_FALSE(reader.writePendingLinesNow()); // no file yet

    // Choosing a file does not write by itself: the line is still pending further down, though the
    // file could be opened at this moment.
    ui.fileName = folder.file("results.csv");
    files.refuseOpen = true;
    EXPECT_FALSE(reader.writePendingLinesNow());
    EXPECT_EQ(reader.pendingLineCount(), 1u);
    files.clearFaults();
    EXPECT_EQ(reader.resultFileName(), ui.fileName.value());
    EXPECT_TRUE(reader.writePendingLinesNow());
    EXPECT_EQ(fileBytes(), "QTX;13.12.2025;10:20:05;1;31;10:05:12\r\n");
    // With nothing pending the answer is true, so the caller can take false to mean that lines are
    // still waiting.
    EXPECT_TRUE(reader.writePendingLinesNow()); // nothing left
    EXPECT_EQ(desk().exchanges, exchanges);     // the reader was not touched
}

// While the question about the pending lines is open, no card is read: the count
// it shows stays true, and "close without them" drops only what it counted.
TEST_F(PermanentReaderTest, PausedReaderPollsNothingAndResumesWhereItWas)
{
    startOnEmptyReader();
    presentAndTick(CardNumbered(1));
    removeAndTick();
    readerRun.pause();
    const int starts = ui.timerStarts;
    // Card 2 stays on the reader during the pause. The marker remains White, so the first tick
    // after resuming reads it as a new card.
    EXPECT_EQ(presentAndTick(CardNumbered(2)), 0);
    EXPECT_EQ(reader.pendingLineCount(), 1u);
    EXPECT_EQ(ui.timerStarts, starts); // not re-armed while paused
    EXPECT_TRUE(reader.running());

    readerRun.resume();
    EXPECT_EQ(ui.timerStarts, starts + 1);
    tick();
    EXPECT_EQ(reader.pendingLineCount(), 2u);

    // A stopped reader stays stopped.
    click();
    // Resuming starts the timer just for a reader that was running when paused.
    readerRun.pause();
    readerRun.resume();
    EXPECT_FALSE(ui.timerOn);
}

// When the program is made to end: one last attempt at the result file, then a
// recovery file, the first place that takes it, with the lines as the result
// file would have had them.
TEST_F(PermanentReaderTest, LinesThatCannotReachTheResultFileGoToARecoveryFile)
{
    // Lives outside the loop so that a lock set by a row's plan holds during the rescue. It is
    // released at the top of the next row, before the files are removed.
    std::optional<fakes::ForeignLock> lock;
    struct Row {
        const char* name;
        std::function<void()> plan;
        int recoveredAt; // index into the places; -1: none needed
    };
    // The index depends on the list built below. With a file chosen, place 0 is beside it and
    // place 1 is the data folder. The locked file leaves its folder usable, so 0 is taken; with
    // the folder gone, 0 fails and 1 is taken. With no file chosen the data folder is the whole
    // list and so has index 0.
    const Row rows[] = {
        {"result file writable", [] {}, -1},
        {"result file locked", [&] { WriteBytes(ui.fileName, ""), lock.emplace(ui.fileName); }, 0},
        {"folder gone", [&] { ui.fileName = folder.file("gone/results.csv"); }, 1},
        {"no result file chosen", [&] { ui.fileName = std::string(); }, 0},
    };
    const std::string name = RecoveryFileName("results.csv", "20261214-104512");
    EXPECT_EQ(name, "results.csv.unsaved-20261214-104512.csv");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lock.reset();
        std::filesystem::remove_all(folder.file("data"));
        std::filesystem::remove(folder.file("results.csv"));
        std::filesystem::create_directories(folder.file("data"));
        // Without a file the card's line stays pending, whatever the row plans. The file is named
        // after the reader has stopped, so no tick writes the line before the rescue does.
        ui.fileName = std::string();
        startOnEmptyReader();
        presentAndTick(CardNumbered(1));
        click(); // stopped: the line stays pending
        ASSERT_EQ(reader.pendingLineCount(), 1u);
        ui.fileName = folder.file("results.csv");
        row.plan();

        std::vector<std::string> places;
        if (!ui.fileName.value().empty())
            places.push_back((std::filesystem::path(ui.fileName.value()).parent_path() / name).string());
        places.push_back(folder.file("data/" + name));
        const std::string recovered = reader.rescuePendingLines(places);

        // The rescue leaves nothing pending, whether the lines went to the result file or to a
        // recovery file. The returned path tells the two apart: it is empty for the result file.
        EXPECT_EQ(reader.pendingLineCount(), 0u);
        const std::string line = "QTX;13.12.2025;10:20:05;1;31;10:05:12\r\n";
        if (row.recoveredAt < 0) {
            EXPECT_EQ(recovered, "");
            EXPECT_EQ(fileBytes(), line);
        } else {
            EXPECT_EQ(recovered, places.at(static_cast<std::size_t>(row.recoveredAt)));
            EXPECT_EQ(ReadBytes(recovered), line);
        }
    }
}

// Nothing is written anywhere when the operator chose to close without the lines.
TEST_F(PermanentReaderTest, DiscardedLinesAreNotRecovered)
{
    startOnEmptyReader();
    presentAndTick(CardNumbered(1));
    reader.discardPendingLines();
    // With no lines left the rescue returns an empty path, just as it does when the result file
    // took them.
    EXPECT_EQ(reader.rescuePendingLines({folder.file("recovered.csv")}), "");
    EXPECT_FALSE(std::filesystem::exists(folder.file("recovered.csv")));
}

// A long unattended run with the file failing now and then in every way it can:
// in the end the file holds every line once, in order, and after every tick it
// holds exactly the lines that have left the pending list.
TEST_F(PermanentReaderTest, ThousandCardsWithRandomWriteFailures)
{
    codeset = "UTF-8";
    ui.fileName = folder.file("event.csv");
    // A fixed seed, so that a failing run can be repeated with the same build. The distributions
    // may draw other numbers with another standard library.
    std::mt19937 random(20251213);
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Two digits with a leading zero, so 7 becomes "07", as the time in a punch cell needs.
    const auto bcd = [](int v) { return std::to_string(v / 10) + std::to_string(v % 10); };

    std::vector<std::string> expected;
    int failedTicks = 0;
    const auto checkedTick = [&] {
        std::unique_ptr<fakes::ForeignLock> lock;
        // Out of 100 draws, 8 refuse the opening, 8 limit the bytes, 6 fail the sync and 6 lock
        // the file if it exists. The other 72 leave the tick undisturbed. A budget of up to 200
        // bytes may also be enough for all the lines.
        const int fault = between(0, 99);
        if (fault < 8)
            files.refuseOpen = true;
        else if (fault < 16)
            files.writeBudget = between(0, 200);
        else if (fault < 22)
            files.failSync = true;
        else if (fault < 28 && std::filesystem::exists(ui.fileName.value()))
            lock = std::make_unique<fakes::ForeignLock>(ui.fileName);
        tick();
        lock.reset();
        files.clearFaults();
        failedTicks += reader.pendingLineCount() > 0;

        // Lines leave the pending list from the front, so those written are the first ones
        // expected. With 10 lines expected and 3 pending, the file must hold exactly the first 7.
        // With none written it must be missing or empty, which rules out a mark left behind alone.
        const std::size_t done = expected.size() - reader.pendingLineCount();
        const std::vector<std::string> written(expected.begin(), expected.begin() + done);
        const std::string bytes = done ? std::string(Utf8ByteOrderMark) + CrLfLines(written) : "";
        ASSERT_EQ(std::filesystem::exists(ui.fileName.value()) ? fileBytes() : "", bytes);
    };

    startOnEmptyReader();
    for (int number = 1; number <= 1000; ++number) {
        ui.eventCentreFormat = chance(50);
        desk::Card card = cardWith({{0x03, CardNumberCellText(number)}});
        // The expected lines come from the format functions, whose worked examples
        // are tested on their own.
        std::string readout = BeginReadoutLine("13.12.2025", "10:20:05", number);
        // One before the first punch cell, because the loop steps forward before it fills a cell.
        int cell = FirstPunchCell - 1;
        for (int k = between(0, 6); k > 0; --k) {
            if (chance(20))
                ++cell; // a cell without a punch in between
            // 15 in 100 punches are starts, 15 in 100 of the rest are finishes, and the others are
            // drawn from 1 to 243.
            const int code = chance(15) ? StartCode : chance(15) ? FinishCode : between(1, 243);
            const std::string time = bcd(between(0, 23)) + bcd(between(0, 59)) + bcd(between(0, 59));
            const std::string punchCell = HexByte(code) + time;
            card.setCell(++cell, punchCell);
            // The same text goes into the card and into the expected readout. Skipped cells are
            // not added here, so the reader must pass over them without ending the card.
            readout = AddPunchCell(std::move(readout), punchCell);
        }
        // The last cell filled, or the first punch cell if there is none. A card without punches
        // thus names cell 05, which the reader finds empty.
        card.setCell(0x04, HexByte(std::max(cell, FirstPunchCell)) + "000000");
        if (ui.eventCentreFormat) {
            expected.push_back(QTXecLine(readout));
        } else {
            for (std::string& line : SIreaderLines(readout))
                expected.push_back(std::move(line));
        }
        desk().putCard(card);
        // Each card gets two ticks with separate draws for a fault, one to read it and one that
        // sees it gone. Lines refused in the first may go in with the second or with a later card.
        checkedTick();
        desk().takeCard();
        checkedTick();
        // A failed ASSERT inside the lambda leaves just the lambda, so the loop has to be ended
        // here.
        if (HasFatalFailure())
            return;
    }
    // A last tick without a planned fault, which must bring in whatever the final draws left
    // waiting.
    tick();
    EXPECT_EQ(reader.pendingLineCount(), 0u);
    EXPECT_EQ(fileBytes(), std::string(Utf8ByteOrderMark) + CrLfLines(expected));
    // One signal per card: a failed write neither withholds the signal nor causes the card to be
    // read again.
    EXPECT_EQ(desk().signals, 1000);
    EXPECT_GT(failedTicks, 100); // the failures did happen
}
