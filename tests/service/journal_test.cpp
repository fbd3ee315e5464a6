// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "desk_test.h"
#include "permanent_reader_fakes.h"

#include "card/card_memory.h"
#include "service/journal.h"
#include "gate/gated_operations.h"
#include "service/permanent_reader.h"
#include "service/recovery.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

using namespace qtx;
using fakes::CrLfLines;
using fakes::ReadBytes;
using fakes::WriteBytes;

namespace {

const std::vector<JournalRecord> SomeRecords = {
    {"/media/stick/day 1.csv", {"QTX;13.12.2025;10:20:05;1;31;10:05:12"}},
    {"", {"1;2;31;CN;RDO;1;13.12.2025;10:05:12;0;1", "1;2;32;CN;RDO;1;13.12.2025;10:06:00;1;1"}},
    // Any byte may be in a name: a line break, a colon, digits, UTF-8.
    {"/tmp/a\nb:12:Läufe.csv", {"", "QJC 3 x\n"}},
};

std::string JournalBytes(const std::vector<JournalRecord>& records)
{
    std::string bytes;
    for (const JournalRecord& record : records)
        bytes += CardRecordBytes(record);
    return bytes;
}

std::string Line(int card)
{
    return "QTX;13.12.2025;10:20:05;" + std::to_string(card) + ";31;10:05:12";
}

} // namespace

TEST(JournalFormat, RecordsComeBackAsWritten)
{
    EXPECT_EQ(ParseJournal(JournalBytes(SomeRecords)), SomeRecords);
    EXPECT_EQ(ParseJournal(""), std::vector<JournalRecord>{});

    // A new file for the lines written so far; later ones keep theirs.
    const std::string retargeted = JournalBytes({SomeRecords[0], SomeRecords[1]}) +
                                   RetargetRecordBytes("/new.csv") + CardRecordBytes(SomeRecords[2]);
    const std::vector<JournalRecord> expected = {
        {"/new.csv", SomeRecords[0].lines}, {"/new.csv", SomeRecords[1].lines}, SomeRecords[2]};
    EXPECT_EQ(ParseJournal(retargeted), expected);
}

// The program may end at any byte of a record going in; what came before counts,
// the torn record does not, whatever its state.
TEST(JournalFormat, TornOrDamagedLastRecordIsIgnored)
{
    const std::string complete = JournalBytes({SomeRecords[0], SomeRecords[1]});
    const std::string last = CardRecordBytes(SomeRecords[2]);
    const std::vector<JournalRecord> before = {SomeRecords[0], SomeRecords[1]};
    for (std::size_t cut = 0; cut < last.size(); ++cut)
        EXPECT_EQ(ParseJournal(complete + last.substr(0, cut)), before) << "cut at " << cut;
    for (std::size_t flipped = 0; flipped < last.size(); ++flipped) {
        std::string damaged = last;
        damaged[flipped] ^= 0x01;
        EXPECT_EQ(ParseJournal(complete + damaged), before) << "byte " << flipped << " damaged";
    }
}

TEST(RecoveryName, FitsTheFileSystemsLimitOnACharacterBoundary)
{
    const std::string stamp = "20261214-104512";
    const std::string ending = ".unsaved-" + stamp + ".csv";
    const struct {
        const char* name;
        std::string resultName;
        std::string expected; // empty: only the length and the ending are checked
    } rows[] = {
        {"short name kept whole", "results.csv", "results.csv" + ending},
        {"longest that fits", std::string(255 - ending.size() - 4, 'a') + ".csv", ""},
        {"one byte too long", std::string(255 - ending.size() - 3, 'a') + ".csv",
         std::string(255 - ending.size() - 4, 'a') + ".csv" + ending},
        {"228 bytes", std::string(224, 'r') + ".csv",
         std::string(255 - ending.size() - 4, 'r') + ".csv" + ending},
        {"two-byte characters", std::string(250, 'x') + "\xC3\xA4\xC3\xA4\xC3\xA4.csv", ""},
        {"four-byte characters",
         std::string(1, 'x') +
             [] {
                 std::string s;
                 for (int i = 0; i < 70; ++i)
                     s += "\xF0\x9F\x8F\x83";
                 return s;
             }() +
             ".csv",
         ""},
        {"no extension", std::string(300, 'n'), std::string(255 - ending.size(), 'n') + ending},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string name = RecoveryFileName(row.resultName, stamp);
        EXPECT_LE(name.size(), LongestFileName);
        ASSERT_GE(name.size(), ending.size());
        EXPECT_EQ(name.substr(name.size() - ending.size()), ending);
        if (!row.expected.empty()) {
            EXPECT_EQ(name, row.expected);
        }
        // Whole characters only: no lead byte without all its continuation bytes.
        const std::string stem = name.substr(0, name.size() - ending.size());
        std::size_t i = 0;
        while (i < stem.size()) {
            const unsigned char lead = static_cast<unsigned char>(stem[i]);
            const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            ASSERT_LE(i + length, stem.size()) << "a character cut at byte " << i;
            for (std::size_t k = 1; k < length; ++k)
                ASSERT_EQ(static_cast<unsigned char>(stem[i + k]) & 0xC0, 0x80) << "at byte " << i + k;
            i += length;
        }
        if (row.resultName.ends_with(".csv")) {
            EXPECT_EQ(stem.substr(stem.size() - 4), ".csv");
        }
    }
}

// The permanent reader with its journal, on a fresh desk.
class JournalTest : public DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        startAfresh();
    }
    // A fresh desk and reader on results.csv, for each row of a table.
    void startAfresh()
    {
        desk().reset();
        ui.fileName = folder.file("results.csv");
        makeReader();
    }
    void TearDown() override
    {
        run.reset();
        reader.reset();
        journal.reset();
        DeskTest::TearDown();
    }

    void makeReader()
    {
        run.reset();
        reader.reset();
        journal = std::make_unique<CardJournal>(held, NewJournalPath(dataFolder.path()));
        reader = std::make_unique<PermanentReader>(session, ui, date, writer, *journal, awake.function());
        run = std::make_unique<PermanentReaderRun>(*reader, gate, ui);
        desk().takeCard();
        run->startOrStop();
        run->tick();
    }
    // The program ends without a word: its journal stays as it is on the disk.
    void endAbruptly()
    {
        run.reset();
        reader.reset();
        journal.reset();
    }
    void readCard(int number)
    {
        desk().putCard(
            cardWith({{0x03, CardNumberCellText(number)}, {0x04, "05000000"}, {0x05, "1F100512"}}));
        run->tick();
        desk().takeCard();
        run->tick();
    }
    // Through the journal itself: on Windows no one else may open it.
    std::vector<JournalRecord> journalRecords() const { return journal->records(); }
    std::vector<std::string> journalFiles() { return held.list(dataFolder.path(), JournalSuffix); }
    JournalRecovery recover()
    {
        return EmptyAbandonedJournals(held, writer, dataFolder.path(), "20261214-104512");
    }
    std::string resultBytes() const { return ReadBytes(ui.fileName); }

    fakes::FakeUi ui;
    fakes::FakeKeepAwake awake;
    fakes::FixedDate date;
    fakes::FaultyFiles files;
    fakes::FaultyHeldFiles held;
    fakes::TempFolder folder;
    fakes::TempFolder dataFolder;
    ResultFileWriter writer{files, [] { return std::string("ANSI_X3.4-1968"); }};
    std::unique_ptr<CardJournal> journal;
    std::unique_ptr<PermanentReader> reader;
    std::unique_ptr<PermanentReaderRun> run;
};

TEST_F(JournalTest, LineLeavesTheJournalOnlyOnceItIsInTheResultFile)
{
    std::optional<fakes::ForeignLock> lock;
    WriteBytes(ui.fileName, "");
    lock.emplace(ui.fileName);
    // What the journal holds the moment the reader signals.
    std::optional<std::vector<JournalRecord>> atSignal;
    desk().afterCall = [&] {
        if (desk().signals == 1 && !atSignal)
            atSignal = journalRecords();
    };
    readCard(1);
    desk().afterCall = nullptr;
    const std::vector<JournalRecord> one = {{ui.fileName, {Line(1)}}};
    EXPECT_EQ(atSignal, one);
    EXPECT_EQ(journalRecords(), one);

    lock.reset();
    run->tick();
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1)}));
    EXPECT_EQ(journalRecords(), std::vector<JournalRecord>{});

    // An emptied journal goes when the program ends.
    readCard(2);
    endAbruptly();
    EXPECT_TRUE(journalFiles().empty());
}

TEST_F(JournalTest, CardWhoseLinesCannotBeJournalledIsNotSignalled)
{
    const struct {
        const char* name;
        bool cardBefore; // a card went into the journal before the fault
        std::function<void()> fault;
    } rows[] = {
        {"no journal can be made", false, [&] { held.refuseCreate = true; }},
        {"nothing goes in", true, [&] { held.appendBudget = 0; }},
        {"the record goes in part-way", true, [&] { held.appendBudget = 20; }},
        {"part-way, and cannot be cut back", true,
         [&] {
             held.appendBudget = 20;
             held.failTruncate = true;
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startAfresh();
        files.refuseOpen = true; // the lines wait, in the journal only
        std::vector<JournalRecord> expected;
        std::vector<std::string> pending;
        if (row.cardBefore) {
            readCard(1);
            expected.push_back({ui.fileName, {Line(1)}});
            pending.push_back(Line(1));
        }
        row.fault();
        const int signals = desk().signals;
        readCard(2);
        EXPECT_EQ(desk().signals, signals);
        EXPECT_EQ(reader->pendingLines(), pending);
        held.clearFaults();
        readCard(3); // presented again, or the next card: read as ever
        EXPECT_EQ(desk().signals, signals + 1);
        expected.push_back({ui.fileName, {Line(3)}});
        EXPECT_EQ(journalRecords(), expected);
        files.clearFaults();
        endAbruptly();
        for (const std::string& path : journalFiles())
            std::filesystem::remove(fakes::PathOf(path));
    }
}

// However a run of writes ends, a later start writes each line that never
// reached the result file, and none that did.
TEST_F(JournalTest, NoLineWrittenTwiceAfterAFailingWriteAndACrash)
{
    const struct {
        const char* name;
        std::function<void()> fault;
    } rows[] = {
        {"disk full part-way", [&] { files.writeBudget = 10; }},
        {"data not synced", [&] { files.failSync = true; }},
        {"folder unreachable", [&] { files.refuseOpen = true; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startAfresh();
        readCard(1);
        readCard(2);
        row.fault();
        readCard(3);
        readCard(4);
        ASSERT_EQ(reader->pendingLineCount(), 2u);
        files.clearFaults();
        endAbruptly();

        const JournalRecovery outcome = recover();
        EXPECT_EQ(outcome.linesToResultFiles, 2u);
        EXPECT_EQ(resultBytes(), CrLfLines({Line(1), Line(2), Line(3), Line(4)}));
        EXPECT_TRUE(journalFiles().empty());
        EXPECT_EQ(recover().journals, 0u); // nothing a second time
        std::filesystem::remove(fakes::PathOf(ui.fileName));
    }
}

TEST_F(JournalTest, JournalOfAnEndedCopyGoesToItsResultFileElseToARecoveryFile)
{
    const std::string recoveryName = RecoveryFileName("results.csv", "20261214-104512");
    struct Row {
        const char* name;
        const char* resultFile;     // while the cards are read, held by another program
        std::function<void()> plan; // after the copy has ended
        std::string linesIn;        // "result", "beside", "data folder", "journal"
    };
    // Another program holds the result file while the lines are recovered.
    std::optional<fakes::ForeignLock> heldDuringRecovery;
    const Row rows[] = {
        {"result file takes them", "results.csv", [] {}, "result"},
        {"result file held", "results.csv", [&] { heldDuringRecovery.emplace(ui.fileName); }, "beside"},
        {"result file gone: not made again", "results.csv",
         [&] { std::filesystem::remove(fakes::PathOf(ui.fileName)); }, "beside"},
        {"result file's folder gone", "gone/results.csv", [] {}, "data folder"},
        {"nowhere writable", "results.csv", [&] { files.refuseOpen = true; }, "journal"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startAfresh();
        ui.fileName = folder.file(row.resultFile);
        std::optional<fakes::ForeignLock> lock;
        if (std::filesystem::exists(fakes::PathOf(folder.file(row.resultFile)).parent_path())) {
            WriteBytes(ui.fileName, "old\r\n");
            lock.emplace(ui.fileName);
        }
        readCard(1);
        readCard(2);
        lock.reset();
        endAbruptly();
        row.plan();

        const JournalRecovery outcome = recover();
        EXPECT_EQ(outcome.journals, 1u);
        const std::string lines = CrLfLines({Line(1), Line(2)});
        const std::string beside = folder.file(recoveryName);
        const std::string inData = dataFolder.file(recoveryName);
        if (row.linesIn == "result") {
            EXPECT_EQ(resultBytes(), "old\r\n" + lines);
        }
        if (row.linesIn == "beside") {
            EXPECT_EQ(ReadBytes(beside), lines);
            EXPECT_EQ(outcome.recoveryFiles, std::vector<std::string>{beside});
        }
        if (row.linesIn == "data folder") {
            EXPECT_EQ(ReadBytes(inData), lines);
        }
        EXPECT_FALSE(std::filesystem::exists(fakes::PathOf(folder.file("gone"))));
        if (row.linesIn == "journal") {
            EXPECT_EQ(outcome.linesLeft, 2u);
            files.clearFaults();
            EXPECT_EQ(recover().linesToResultFiles, 2u); // a later start, with the file back
            EXPECT_EQ(resultBytes(), "old\r\n" + lines);
        }
        EXPECT_TRUE(journalFiles().empty());
        files.clearFaults();
        heldDuringRecovery.reset();
        for (const std::string& path : {beside, inData, ui.fileName})
            std::filesystem::remove(fakes::PathOf(path));
    }
}

TEST_F(JournalTest, JournalOfARunningCopyIsLeftAlone)
{
    files.refuseOpen = true;
    readCard(1);
    files.clearFaults();
    const JournalRecovery outcome = recover();
    EXPECT_EQ(outcome.journals, 0u);
    EXPECT_FALSE(std::filesystem::exists(fakes::PathOf(ui.fileName)));
    EXPECT_EQ(journalRecords().size(), 1u);
}

// When the program is made to end and no recovery file can be written anywhere,
// the lines stay in the journal, and the next start writes them.
TEST_F(JournalTest, LinesNoRecoveryFileTakesStayInTheJournal)
{
    files.refuseOpen = true;
    readCard(1);
    EXPECT_EQ(reader->rescuePendingLines({folder.file("a.csv"), dataFolder.file("b.csv")}), "");
    EXPECT_EQ(journalRecords(), (std::vector<JournalRecord>{{ui.fileName, {Line(1)}}}));
    endAbruptly();
    files.clearFaults();
    EXPECT_EQ(recover().linesToResultFiles, 0u); // the result file was never made
    EXPECT_EQ(ReadBytes(folder.file(RecoveryFileName("results.csv", "20261214-104512"))),
              CrLfLines({Line(1)}));
}

// Lines are meant for the file chosen when they are written, and the journal says so.
TEST_F(JournalTest, JournalFollowsTheChosenResultFile)
{
    ui.fileName.clear();
    readCard(1);
    ui.fileName = folder.file("gone/chosen.csv");
    run->tick();
    EXPECT_EQ(journalRecords(), (std::vector<JournalRecord>{{ui.fileName, {Line(1)}}}));
}

TEST_F(JournalTest, VanishedResultFileIsNotMadeAgain)
{
    readCard(1);
    ASSERT_EQ(resultBytes(), CrLfLines({Line(1)}));
    // The stick is pulled: its mount folder stays, empty.
    std::filesystem::remove(fakes::PathOf(ui.fileName));
    readCard(2);
    readCard(3);
    EXPECT_FALSE(std::filesystem::exists(fakes::PathOf(ui.fileName)));
    EXPECT_EQ(reader->pendingLineCount(), 2u);

    // Back again: the lines follow.
    WriteBytes(ui.fileName, CrLfLines({Line(1)}));
    run->tick();
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1), Line(2), Line(3)}));

    // A file found there counts the same, once seen.
    ui.fileName = folder.file("found.csv");
    WriteBytes(ui.fileName, "");
    reader->resultFileChosen();
    readCard(4);
    std::filesystem::remove(fakes::PathOf(ui.fileName));
    readCard(5);
    EXPECT_FALSE(std::filesystem::exists(fakes::PathOf(ui.fileName)));

    // Chosen anew, it is made.
    reader->resultFileChosen();
    run->tick();
    EXPECT_EQ(resultBytes(), CrLfLines({Line(5)}));

    // So is another file chosen.
    std::filesystem::remove(fakes::PathOf(ui.fileName));
    ui.fileName = folder.file("other.csv");
    readCard(6);
    EXPECT_EQ(resultBytes(), CrLfLines({Line(6)}));
}
