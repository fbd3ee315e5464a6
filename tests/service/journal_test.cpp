// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "desk_test.h"
#include "permanent_reader_fakes.h"

#include "card/card_memory.h"
#include "gate/gated_operations.h"
#include "service/journal.h"
#include "service/permanent_reader.h"
#include "service/recovery.h"
#include "service/waiting_lines.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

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
// the torn record does not, whatever its state. Cut short, it is no damage; its
// bytes lost to zeros (a power cut) or changed are.
TEST(JournalFormat, TornOrDamagedLastRecordIsIgnored)
{
    const std::string complete = JournalBytes({SomeRecords[0], SomeRecords[1]});
    const std::string last = CardRecordBytes(SomeRecords[2]);
    const std::vector<JournalRecord> before = {SomeRecords[0], SomeRecords[1]};
    for (std::size_t cut = 0; cut < last.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const JournalContents torn = ReadJournal(complete + last.substr(0, cut));
        EXPECT_EQ(ParseJournal(complete + last.substr(0, cut)), before);
        EXPECT_FALSE(torn.damaged);
        EXPECT_EQ(torn.unfinishedAt, cut == 0 ? std::nullopt : std::optional(complete.size()));
        const JournalContents zeroed =
            ReadJournal(complete + last.substr(0, cut) + std::string(last.size() - cut, '\0'));
        EXPECT_EQ(zeroed.entries.size(), before.size());
        EXPECT_TRUE(zeroed.damaged);
    }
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
        ui.forget();
        reader.reset();
        journal.reset();
        DeskTest::TearDown();
    }

    void makeReader()
    {
        run.reset();
        ui.forget();
        reader.reset();
        journal = std::make_unique<CardJournal>(held, NewJournalPath(dataFolder.path()));
        reader = std::make_unique<PermanentReader>(connection, ui, ui.clockText(), date, writer, *journal,
                                                   awake.function());
        ui.tell(*reader);
        run = std::make_unique<PermanentReaderRun>(*reader, gate, ui);
        desk().takeCard();
        run->startOrStop();
        run->tick();
    }
    // The program ends without a word: its journal stays as it is on the disk.
    void endAbruptly()
    {
        run.reset();
        ui.forget();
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
    // The reader goes away once the punch is read (the poll, the card number, the
    // punch), before the signal; it is back once the card is taken away.
    void readCardWhoseSignalFails(int number)
    {
        const int punchRead = desk().exchanges + 3;
        const std::vector<desk::HidDevice> devices = desk().devices;
        int callsOfThePunch = 0; // its command, then its reply
        desk().afterCall = [&] {
            if (desk().exchanges == punchRead && ++callsOfThePunch == 2)
                desk().devices.clear();
        };
        desk().putCard(
            cardWith({{0x03, CardNumberCellText(number)}, {0x04, "05000000"}, {0x05, "1F100512"}}));
        run->tick();
        desk().afterCall = nullptr;
        desk().devices = devices;
        desk().takeCard();
        run->tick();
    }
    // Through the journal itself: on Windows no one else may open it.
    std::vector<JournalRecord> journalRecords() const { return journal->records(); }
    std::vector<std::string> journalFiles() { return held.list(dataFolder.path(), JournalSuffix); }
    JournalRecovery recover()
    {
        return EmptyAbandonedJournals(held, writer, dataFolder.path(), "20261214-104512", journal.get());
    }
    std::string resultBytes() const { return ReadBytes(ui.fileName); }

    fakes::FakeUi ui;
    fakes::FakeKeepAwake awake;
    fakes::FixedDate date;
    fakes::FaultyFiles files;
    fakes::FaultyFiles held; // the journal's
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
        {"no journal can be made", false, [&] { held.refuseOpen = true; }},
        {"nothing goes in", true, [&] { held.writeBudget = 0; }},
        {"the record goes in part-way", true, [&] { held.writeBudget = 20; }},
        {"part-way, and cannot be cut back", true,
         [&] {
             held.writeBudget = 20;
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

// A command that only looks at the journals holds each for a moment; a start
// beside it still writes the ended copy's lines, and leaves a running copy's.
TEST_F(JournalTest, JournalHeldForAMomentIsStillRecovered)
{
    for (const int heldFor : {3, 1000}) {
        SCOPED_TRACE(heldFor);
        startAfresh();
        ui.fileName = folder.file("results.csv");
        WriteBytes(ui.fileName, "");
        {
            fakes::ForeignLock lock(ui.fileName);
            readCard(1);
        }
        endAbruptly();
        held.heldFor = heldFor;
        const JournalRecovery recovery = recover();
        const bool momentary = heldFor < 20;
        EXPECT_EQ(recovery.linesToResultFiles, momentary ? 1u : 0u);
        EXPECT_EQ(resultBytes().empty(), !momentary);
        held.heldFor = 0;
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
        for (const std::string& path : {beside, inData, ui.fileName.value()})
            std::filesystem::remove(fakes::PathOf(path));
    }
}

// Recovery ends after its lines went into a recovery file and before its journal
// went, so nobody may have been told of that file: the next start tells of it.
TEST_F(JournalTest, RecoveryFileOfARecoveryThatEndedIsToldAgain)
{
    WriteBytes(ui.fileName, "");
    {
        fakes::ForeignLock lock(ui.fileName);
        readCard(1);
        endAbruptly();
        held.failTruncate = true;
        EXPECT_EQ(recover().recoveryFiles.size(), 1u);
    }
    held.clearFaults();
    const JournalRecovery outcome = recover();
    const std::string beside = folder.file(RecoveryFileName("results.csv", "20261214-104512"));
    EXPECT_EQ(outcome.recoveryFiles, std::vector<std::string>{beside});
    ASSERT_EQ(outcome.placed.size(), 1u);
    EXPECT_TRUE(outcome.placed.front().recoveryFile);
    EXPECT_EQ(outcome.linesAlreadyIn, 0u);
    EXPECT_EQ(ReadBytes(beside), CrLfLines({Line(1)}));
    EXPECT_EQ(resultBytes(), "");
    EXPECT_TRUE(journalFiles().empty());
}

// Recovery put a card expected again into a recovery file and ended once its
// journal was emptied, before it named that file: only the hand-over of the card
// knows the file now. Every start that hands the card over names it, until the
// card is presented again.
TEST_F(JournalTest, RecoveryFileKnownOnlyByACardExpectedAgainIsNamedAtEveryStart)
{
    const std::string recovery = folder.file(RecoveryFileName("results.csv", "20261214-104511"));
    WriteBytes(recovery, CrLfLines({Line(1)}));
    WriteBytes(dataFolder.file("journal-ended.qtxj"),
               ExpectRecordBytes({"1;1F100512", recovery, true}) +
                   ExpectRecordBytes({"2;1F100512", ui.fileName, false}));
    for (int start = 0; start < 2; ++start) {
        endAbruptly();
        startAfresh();
        const JournalRecovery outcome = recover();
        EXPECT_EQ(outcome.recoveryFilesOfExpected, std::vector<std::string>{recovery}) << "start " << start;
        EXPECT_TRUE(outcome.placed.empty());
    }
    const int signals = desk().signals;
    readCard(1);
    EXPECT_EQ(desk().signals, signals + 1);
    endAbruptly();
    startAfresh();
    EXPECT_TRUE(recover().recoveryFilesOfExpected.empty());
    EXPECT_EQ(resultBytes(), "");
}

// Recovery ended half-way through its write into a recovery file. That file is
// the program's own: the part of the lines there is taken back, and the lines go
// whole into their result file. Any other file the write went to is left as it is.
TEST_F(JournalTest, WriteIntoARecoveryFileCutShortIsTakenBack)
{
    const std::string recovery = folder.file(RecoveryFileName("results.csv", "20261214-104511"));
    const std::string lines = CrLfLines({Line(1), Line(2)});
    const std::string half = lines.substr(0, 20); // into the first line
    const struct {
        const char* name;
        std::string path;
        std::string before; // in it before the write
        std::string cutShort;
        std::string after;
        std::string resultBytes;
        bool byPlaceOnly = false; // noted by an earlier version
    } rows[] = {
        {"made for the write", recovery, "", half, "", lines},
        {"made for the write, noted by its place only", recovery, "", half, "", lines, true},
        {"empty: ended before the write", recovery, "", "", "", lines},
        {"lines of an earlier write before", recovery, "x\r\n", half, "x\r\n", lines},
        {"all of it went in", recovery, "", lines, lines, ""},
        {"added to since", recovery, "", half + "\r\nx\r\n", half + "\r\nx\r\n", lines},
        {"grown past the write since", recovery, "", half + "\r\n" + lines, half + "\r\n" + lines, ""},
        {"not a recovery file", folder.file("other.csv"), "", half, half, lines},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        endAbruptly();
        startAfresh();
        WriteBytes(ui.fileName, "");
        WriteBytes(row.path, row.before + row.cutShort);
        JournalWrite write{.path = row.path,
                           .lengthBefore = static_cast<long long>(row.before.size()),
                           .count = static_cast<long long>(lines.size()),
                           .checksum = JournalChecksum(lines),
                           .lines = {}};
        if (!row.byPlaceOnly)
            write.lines = {{0, 0, Line(1) + "\r\n"}, {1, 0, Line(2) + "\r\n"}};
        WriteBytes(dataFolder.file("journal-ended.qtxj"),
                   CardRecordBytes({ui.fileName, {Line(1), Line(2)}}, "1;1F100512") + SignalRecordBytes(0) +
                       WriteRecordBytes(0, 1, write));
        recover();
        EXPECT_EQ(resultBytes(), row.resultBytes);
        if (row.after.empty())
            EXPECT_FALSE(std::filesystem::exists(fakes::PathOf(row.path)));
        else
            EXPECT_EQ(ReadBytes(row.path), row.after);
        EXPECT_TRUE(journalFiles().empty());
        std::filesystem::remove(fakes::PathOf(row.path));
    }
}

// An ended journal that may only be read (a read-only data folder) is read all
// the same, and said. No note can go into it before a write, so its lines wait
// in it, as many starts as it takes; a write it noted before the end is found in
// place. The card it expects, presented again, gets no second line, and its lines
// go in once the journal can be written.
TEST_F(JournalTest, JournalThatMayOnlyBeReadKeepsItsLinesWaiting)
{
    const std::string ended = dataFolder.file("journal-ended.qtxj");
    const std::string before = CrLfLines({Line(3)}); // written by the ended copy, which died before its cut
    WriteBytes(ui.fileName, before);
    WriteBytes(ended, CardRecordBytes({ui.fileName, {Line(3)}}, "3;1F100512") + SignalRecordBytes(0) +
                          WriteRecordBytes(0, 1,
                                           {.path = ui.fileName,
                                            .lengthBefore = 0,
                                            .count = static_cast<long long>(before.size()),
                                            .checksum = JournalChecksum(before),
                                            .lines = {{0, 0, Line(3) + "\r\n"}}}) +
                          CardRecordBytes({ui.fileName, {Line(2)}}, "2;1F100512") + SignalRecordBytes(1) +
                          CardRecordBytes({ui.fileName, {Line(1)}}, "1;1F100512"));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        endAbruptly();
        startAfresh();
        held.readOnly = ended;
        const JournalRecovery outcome = recover();
        held.clearFaults();
        EXPECT_EQ(outcome.readOnly, std::vector<std::string>{ended});
        EXPECT_EQ(outcome.linesAlreadyIn, 1u);
        EXPECT_EQ(outcome.linesLeft, 2u);
        EXPECT_EQ(outcome.expected.size(), 1u);
        EXPECT_EQ(resultBytes(), before);
        EXPECT_TRUE(std::filesystem::exists(fakes::PathOf(ended)));
    }
    const int signals = desk().signals;
    readCard(1);
    EXPECT_EQ(desk().signals, signals + 1);
    EXPECT_TRUE(reader->endedCopyLinesWaiting());
    EXPECT_EQ(resultBytes(), before);

    endAbruptly();
    startAfresh();
    const JournalRecovery outcome = recover();
    EXPECT_TRUE(outcome.readOnly.empty());
    EXPECT_EQ(outcome.linesToResultFiles, 2u);
    EXPECT_EQ(resultBytes(), before + CrLfLines({Line(2), Line(1)}));
    EXPECT_FALSE(std::filesystem::exists(fakes::PathOf(ended)));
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
    ui.fileName = std::string();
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
    ui.chooseAgain(*reader);
    readCard(4);
    std::filesystem::remove(fakes::PathOf(ui.fileName));
    readCard(5);
    EXPECT_FALSE(std::filesystem::exists(fakes::PathOf(ui.fileName)));

    // Chosen anew, it is made.
    ui.chooseAgain(*reader);
    run->tick();
    EXPECT_EQ(resultBytes(), CrLfLines({Line(5)}));

    // So is another file chosen.
    std::filesystem::remove(fakes::PathOf(ui.fileName));
    ui.fileName = folder.file("other.csv");
    readCard(6);
    EXPECT_EQ(resultBytes(), CrLfLines({Line(6)}));
}

// The program may end (kill -9, a power cut) once the lines are in the result
// file and before the journal lets go of them, or recovery may end so after its
// own write: the next start finds the lines there and writes none again.
TEST_F(JournalTest, LinesInTheFileAreNotWrittenAgainAfterAnEndBeforeTheCut)
{
    // The journal cannot be cut: as far as the disk knows, the program ended
    // before the cut.
    held.failTruncate = true;
    readCard(1);
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1)}));
    EXPECT_EQ(ui.told, (std::vector<std::string>{"journal not emptied", "card 1 1 unconfirmed"}));
    endAbruptly();
    held.clearFaults();
    JournalRecovery outcome = recover();
    EXPECT_EQ(outcome.linesAlreadyIn, 1u);
    EXPECT_EQ(outcome.linesToResultFiles, 0u);
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1)}));
    EXPECT_TRUE(journalFiles().empty());

    // Recovery ends after its write and before the journal goes.
    startAfresh();
    files.refuseOpen = true;
    readCard(2);
    readCard(3);
    files.clearFaults();
    endAbruptly();
    held.failTruncate = true;
    outcome = recover();
    EXPECT_EQ(outcome.linesToResultFiles, 2u);
    EXPECT_EQ(journalFiles().size(), 1u);
    held.clearFaults();
    outcome = recover();
    EXPECT_EQ(outcome.linesAlreadyIn, 2u);
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1), Line(2), Line(3)}));
    EXPECT_TRUE(journalFiles().empty());
}

// After an end between the write and the journal's cut, the next start finds the
// card's line by its bytes as a whole line, wherever it stands now: edits
// elsewhere in the file write no second copy. A line that stood there before (the
// same card read again on purpose, in the same second) is not taken for it: the
// line counts as in only when the file holds one more of it than before the write.
TEST_F(JournalTest, LineInTheFileIsFoundWhereverItStandsAfterAnEndBeforeTheCut)
{
    const auto withoutFirstLine = [](const std::string& bytes) { return bytes.substr(bytes.find('\n') + 1); };
    const auto lf = [](std::string bytes) {
        for (std::size_t at; (at = bytes.find("\r\n")) != std::string::npos;)
            bytes.erase(at, 1);
        return bytes;
    };
    const struct {
        const char* name;
        bool eventCentre;
        bool lineWentIn; // else its write failed after the note
        // The file after the end, from the lines before the card's and the card's.
        std::function<std::string(const std::string& before, const std::string& line)> edit;
        bool writtenAgain;
    } rows[] = {
        {"as it was", true, true, [](auto& before, auto& line) { return before + line; }, false},
        {"a header put at the top", true, true,
         [](auto& before, auto& line) { return "Start;Card;Time\r\n" + before + line; }, false},
        {"the first line deleted", true, true,
         [&](auto& before, auto& line) { return withoutFirstLine(before) + line; }, false},
        {"CR LF made LF in another card's line", true, true,
         [&](auto& before, auto& line) {
             const std::size_t firstEnd = before.find('\n') + 1;
             return lf(before.substr(0, firstEnd)) + before.substr(firstEnd) + line;
         },
         false},
        {"moved to the top", true, true, [](auto& before, auto& line) { return line + before; }, false},
        {"SI reader lines, moved to the top", false, true,
         [](auto& before, auto& line) { return line + before; }, false},
        {"not in, the same line there before", true, false, [](auto& before, auto&) { return before; }, true},
        {"SI reader lines not in, the same lines there before", false, false,
         [](auto& before, auto&) { return before; }, true},
        // The limit: a line changed itself is taken as missing, never as in.
        {"CR LF made LF in the line itself", true, true,
         [&](auto& before, auto& line) { return before + lf(line); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startAfresh();
        ui.eventCentreFormat = row.eventCentre;
        readCard(2);
        readCard(1);
        const std::string before = resultBytes();
        readCard(1); // read again on purpose, in the same second: the same lines
        const std::string line = resultBytes().substr(before.size());
        ASSERT_EQ(before.substr(before.size() - line.size()), line);
        const auto lines = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\n'));
        WriteBytes(ui.fileName, before);
        held.failTruncate = true; // the end comes before the cut
        if (!row.lineWentIn)
            files.writeBudget = 0;
        readCard(1);
        ASSERT_EQ(resultBytes(), row.lineWentIn ? before + line : before);
        files.clearFaults();
        held.clearFaults();
        endAbruptly();
        const std::string edited = row.edit(before, line);
        WriteBytes(ui.fileName, edited);

        const JournalRecovery outcome = recover();
        EXPECT_EQ(resultBytes(), row.writtenAgain ? edited + line : edited);
        EXPECT_EQ(outcome.linesAlreadyIn, row.writtenAgain ? 0u : lines);
        EXPECT_TRUE(journalFiles().empty());
        std::filesystem::remove(fakes::PathOf(ui.fileName));
    }
}

// A write noted by its place only (by earlier versions, and for a file that
// could not be read before the write): the lines are in when the file still holds
// the bytes noted at that place.
TEST_F(JournalTest, WriteNotedByItsPlaceIsFoundThere)
{
    const std::string text = CrLfLines({Line(1)});
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "the line moved" : "the line at its place");
        WriteBytes(ui.fileName, moved ? text + "old\r\n" : "old\r\n" + text);
        WriteBytes(
            dataFolder.file("journal-ended.qtxj"),
            CardRecordBytes({ui.fileName, {Line(1)}}) + SignalRecordBytes(0) +
                WriteRecordBytes(
                    0, 1,
                    {ui.fileName, 0, 5, static_cast<long long>(text.size()), JournalChecksum(text), {}}));
        const JournalRecovery outcome = recover();
        EXPECT_EQ(outcome.linesAlreadyIn, moved ? 0u : 1u);
        EXPECT_EQ(outcome.linesToResultFiles, moved ? 1u : 0u);
        EXPECT_TRUE(journalFiles().empty());
    }
}

// A write cut short, and not cut back, got its first lines in: the next start
// writes only the rest, on a line of its own.
TEST_F(JournalTest, WriteCutShortGetsOnlyItsMissingLines)
{
    WriteBytes(ui.fileName, CrLfLines({Line(1)}));
    {
        fakes::ForeignLock lock(ui.fileName);
        readCard(2);
        readCard(1);
    }
    files.writeBudget = static_cast<long long>(CrLfLines({Line(2)}).size()) + 5;
    files.failTruncate = true;
    run->tick();
    files.clearFaults();
    endAbruptly();
    const std::string cutShort = CrLfLines({Line(1), Line(2)}) + Line(1).substr(0, 5);
    ASSERT_EQ(resultBytes(), cutShort);

    const JournalRecovery outcome = recover();
    EXPECT_EQ(outcome.linesAlreadyIn, 1u);
    EXPECT_EQ(outcome.linesToResultFiles, 1u);
    EXPECT_EQ(resultBytes(), cutShort + "\r\n" + CrLfLines({Line(1)}));
}

// Recovery only reads a file to look at it: a result file that may not be written
// any more is found to hold its lines, and none goes elsewhere a second time.
// Lines it lacks go into a recovery file.
TEST_F(JournalTest, ReadOnlyResultFileIsLookedAtWithoutWriting)
{
    for (const bool lineWentIn : {true, false}) {
        SCOPED_TRACE(lineWentIn ? "the line is in" : "the line is not in");
        startAfresh();
        held.failTruncate = true;
        if (!lineWentIn)
            files.writeBudget = 0;
        readCard(1);
        files.clearFaults();
        held.clearFaults();
        endAbruptly();
        if (!lineWentIn)
            WriteBytes(ui.fileName, "");
        files.readOnly = ui.fileName;

        const JournalRecovery outcome = recover();
        EXPECT_EQ(outcome.linesAlreadyIn, lineWentIn ? 1u : 0u);
        EXPECT_EQ(outcome.recoveryFiles.size(), lineWentIn ? 0u : 1u);
        EXPECT_EQ(resultBytes(), lineWentIn ? CrLfLines({Line(1)}) : "");
        EXPECT_TRUE(journalFiles().empty());
        files.clearFaults();
        std::filesystem::remove(fakes::PathOf(ui.fileName));
        for (const std::string& path : outcome.recoveryFiles) {
            EXPECT_EQ(ReadBytes(path), CrLfLines({Line(1)}));
            std::filesystem::remove(fakes::PathOf(path));
        }
    }
}

// Whether lines went in before the end cannot be told while their file cannot be
// read (another program holds it without sharing, as on Windows, or this user may
// not open it): they wait in the journal, and are never written a second time
// elsewhere.
TEST_F(JournalTest, LinesWaitWhileTheirFileCannotBeReadToLook)
{
    held.failTruncate = true;
    readCard(1);
    ASSERT_EQ(resultBytes(), CrLfLines({Line(1)}));
    endAbruptly();
    held.clearFaults();

    files.refuseOpen = true;
    JournalRecovery outcome = recover();
    EXPECT_EQ(outcome.linesLeft, 1u);
    EXPECT_TRUE(outcome.recoveryFiles.empty());
    EXPECT_EQ(journalFiles().size(), 1u);

    files.clearFaults();
    outcome = recover();
    EXPECT_EQ(outcome.linesAlreadyIn, 1u);
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1)}));
    EXPECT_TRUE(journalFiles().empty());
}

// A cut that fails is tried again at the next poll; until then the card is not
// reported as written.
TEST_F(JournalTest, FailedCutIsSaidAndTriedAgain)
{
    held.failTruncate = true;
    readCard(1);
    held.clearFaults();
    run->tick();
    EXPECT_EQ(journalRecords(), std::vector<JournalRecord>{});
    readCard(2);
    EXPECT_EQ(ui.told,
              (std::vector<std::string>{"journal not emptied", "card 1 1 unconfirmed", "card 2 1 written"}));
    endAbruptly();
    EXPECT_TRUE(journalFiles().empty());
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1), Line(2)}));
}

// The journal cannot take the note of a write (its disk full): the lines are not
// written unnoted, they wait in the journal and that is told; once the note fits,
// they go in once.
TEST_F(JournalTest, WriteWhoseNoteDoesNotFitWaits)
{
    WriteBytes(ui.fileName, "");
    WriteBytes(ui.fileName, "");
    {
        fakes::ForeignLock lock(ui.fileName);
        readCard(1);
    }
    ui.told.clear();
    held.writeBudget = 0;
    run->tick();
    EXPECT_EQ(resultBytes(), "");
    EXPECT_EQ(journalRecords().size(), 1u);
    EXPECT_EQ(ui.told, std::vector<std::string>{"wait"});
    held.clearFaults();
    run->tick();
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1)}));
    endAbruptly();
    EXPECT_TRUE(journalFiles().empty());
}

// A card that an ended copy read and never signalled goes to the file at start;
// the operator, told nothing, presents it again: it is signalled, and its line is
// in the file once, also when other starts came in between. A card that was
// signalled is read as any other.
TEST_F(JournalTest, CardWhoseSignalNeverCameIsWrittenOnceWhenPresentedAgain)
{
    const std::string card1 = "1;1F100512"; // card 1 of readCard, by number and punches
    const struct {
        const char* name;
        bool signalled;
        int startsBetween;
        std::string expectedLines;
    } rows[] = {
        {"signal never came", false, 0, CrLfLines({Line(1)})},
        {"signal never came, two starts between", false, 2, CrLfLines({Line(1)})},
        {"signalled", true, 0, CrLfLines({Line(1), Line(1)})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startAfresh();
        WriteBytes(ui.fileName, "");
        WriteBytes(dataFolder.file("journal-ended.qtxj"), CardRecordBytes({ui.fileName, {Line(1)}}, card1) +
                                                              (row.signalled ? SignalRecordBytes(0) : ""));
        const JournalRecovery outcome = recover();
        EXPECT_EQ(outcome.unsignalledCards,
                  row.signalled ? std::vector<std::string>{} : std::vector<std::string>{card1});
        for (int start = 0; start < row.startsBetween; ++start) {
            endAbruptly();
            startAfresh();
            EXPECT_EQ(recover().expected.size(), 1u);
        }
        const int signals = desk().signals;
        readCard(1);
        EXPECT_EQ(desk().signals, signals + 1);
        EXPECT_EQ(resultBytes(), row.expectedLines);
        readCard(1); // once more: a new reading, as ever
        EXPECT_EQ(desk().signals, signals + 2);
        endAbruptly();
        std::filesystem::remove(fakes::PathOf(ui.fileName));
    }
}

// The card of an ended copy whose signal never came is expected again even when
// this run's journal cannot take it: the ended copy's journal, which holds it,
// stays. Presented again, it gets no second line.
TEST_F(JournalTest, CardExpectedAgainThatThisJournalCannotTakeIsStillExpected)
{
    const std::string card1 = "1;1F100512";
    const std::string lines = CrLfLines({Line(1)});
    WriteBytes(ui.fileName, lines); // the ended copy wrote it and died before its cut
    WriteBytes(dataFolder.file("journal-ended.qtxj"),
               CardRecordBytes({ui.fileName, {Line(1)}}, card1) +
                   WriteRecordBytes(0, 1,
                                    {.path = ui.fileName,
                                     .lengthBefore = 0,
                                     .count = static_cast<long long>(lines.size()),
                                     .checksum = JournalChecksum(lines),
                                     .lines = {}}));
    held.writeBudget = 0;
    EXPECT_TRUE(recover().expected.empty());
    held.clearFaults();
    const int signals = desk().signals;
    readCard(1);
    EXPECT_EQ(desk().signals, signals + 1);
    EXPECT_EQ(resultBytes(), lines);
    endAbruptly();
    startAfresh();
    EXPECT_EQ(recover().linesAlreadyIn, 1u);
    EXPECT_EQ(resultBytes(), lines);
}

// A card without lines (one without punches, in the SI reader format) has nothing
// to keep: the journal does not stay behind it, and a record without lines from
// an earlier version makes no file.
TEST_F(JournalTest, CardWithoutLinesLeavesNoJournal)
{
    ui.eventCentreFormat = false;
    const int signals = desk().signals;
    desk().putCard(cardWith({{0x03, CardNumberCellText(9)}, {0x04, "04000000"}}));
    run->tick();
    desk().takeCard();
    run->tick();
    EXPECT_EQ(desk().signals, signals + 1);
    endAbruptly();
    EXPECT_TRUE(journalFiles().empty());

    WriteBytes(dataFolder.file("journal-old.qtxj"), CardRecordBytes({ui.fileName, {}}));
    const JournalRecovery outcome = recover();
    EXPECT_TRUE(outcome.placed.empty());
    EXPECT_TRUE(journalFiles().empty());
    EXPECT_TRUE(std::filesystem::is_empty(fakes::PathOf(folder.path())));
}

namespace {

// A card record as versions before the card's name was kept wrote it.
std::string OldCardRecordBytes(const JournalRecord& record)
{
    std::string payload;
    for (const std::string& field : std::vector<std::string>{record.resultFile, record.lines.front()})
        payload += std::to_string(field.size()) + ":" + field;
    char checksum[9];
    std::snprintf(checksum, sizeof checksum, "%08x", static_cast<unsigned>(JournalChecksum(payload)));
    return "QJC " + std::to_string(payload.size()) + " " + checksum + "\n" + payload + "\n";
}

} // namespace

// Bad bytes in a journal lose only the records they hit: the records after them
// are still recovered, and the journal is kept beside its place for a closer look.
TEST_F(JournalTest, DamagedJournalIsReadPastTheDamageAndKept)
{
    const std::string path = dataFolder.file("journal-damaged.qtxj");
    const auto record = [&](int card) {
        return CardRecordBytes({ui.fileName, {Line(card)}}, std::to_string(card));
    };
    const auto flipped = [](std::string bytes, std::size_t at) {
        bytes[at] ^= 0x01;
        return bytes;
    };
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> recovered;
        bool damaged;
    } rows[] = {
        {"a bit flipped in the first record's header",
         flipped(record(1), 1) + record(2) + record(3),
         {Line(2), Line(3)},
         true},
        {"a bit flipped in a line",
         record(1) + flipped(record(2), record(2).size() - 5) + record(3),
         {Line(1), Line(3)},
         true},
        {"the kind changed", flipped(record(1), 2) + record(2), {Line(2)}, true},
        {"zeros between records", record(1) + std::string(40, '\0') + record(2), {Line(1), Line(2)}, true},
        {"a record cut short at the end", record(1) + record(2).substr(0, 20), {Line(1)}, false},
        {"zeros at the end, where the disk lost the data",
         record(1) + record(2) + std::string(300, '\0'),
         {Line(1), Line(2)},
         true},
        {"a record cut short by zeros",
         record(1) + record(2).substr(0, 30) + std::string(40, '\0'),
         {Line(1)},
         true},
        {"garbage at the end", record(1) + "#~ not a record", {Line(1)}, true},
        {"a journal of an earlier version",
         OldCardRecordBytes({ui.fileName, {Line(1)}}) + OldCardRecordBytes({ui.fileName, {Line(2)}}) +
             RetargetRecordBytes(ui.fileName),
         {Line(1), Line(2)},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WriteBytes(ui.fileName, "");
        WriteBytes(path, row.bytes);
        const JournalRecovery outcome = recover();
        EXPECT_EQ(resultBytes(), CrLfLines(row.recovered));
        // Only this run's journal, which expects the unsignalled last card again.
        for (const std::string& left : journalFiles())
            EXPECT_EQ(left, journal->path());
        if (row.damaged) {
            EXPECT_EQ(outcome.damagedKept, std::vector<std::string>{path + ".damaged"});
            EXPECT_EQ(ReadBytes(path + ".damaged"), row.bytes);
        } else {
            EXPECT_TRUE(outcome.damagedKept.empty());
        }
        std::filesystem::remove(fakes::PathOf(path + ".damaged"));
    }
}

// Recovery notes its writes in the journal it empties. A record that did not all
// go in is cut off first: a note after it would be taken for the rest of it, or
// for damage, at the next start.
TEST_F(JournalTest, UnfinishedRecordIsCutOffBeforeRecoveryNotesAWrite)
{
    WriteBytes(ui.fileName, "");
    WriteBytes(dataFolder.file("journal-ended.qtxj"),
               CardRecordBytes({ui.fileName, {Line(1)}}, "1;1F100512") +
                   CardRecordBytes({ui.fileName, {Line(2)}}, "2;1F100512").substr(0, 30));
    // No journal takes the card expected again: the ended one stays, noting the write.
    EXPECT_EQ(EmptyAbandonedJournals(held, writer, dataFolder.path(), "20261214-104512").linesToResultFiles,
              1u);
    ASSERT_EQ(journalFiles().size(), 1u);

    const JournalRecovery outcome = recover();
    EXPECT_EQ(outcome.linesAlreadyIn, 1u);
    EXPECT_TRUE(outcome.damagedKept.empty());
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1)}));
}

#ifndef _WIN32
// A folder, a link or a pipe under a journal's name is no journal: it is told,
// and left as it is.
TEST_F(JournalTest, EntryUnderAJournalNameThatIsNoFileIsReported)
{
    WriteBytes(ui.fileName, "");
    std::filesystem::create_directory(fakes::PathOf(dataFolder.file("a.qtxj")));
    std::filesystem::create_symlink(fakes::PathOf(ui.fileName), fakes::PathOf(dataFolder.file("b.qtxj")));
    ASSERT_EQ(::mkfifo(dataFolder.file("c.qtxj").c_str(), 0600), 0);
    JournalRecovery outcome = recover();
    std::sort(outcome.unusable.begin(), outcome.unusable.end());
    EXPECT_EQ(outcome.unusable,
              (std::vector<std::string>{dataFolder.file("a.qtxj"), dataFolder.file("b.qtxj"),
                                        dataFolder.file("c.qtxj")}));
    EXPECT_EQ(journalFiles().size(), 3u);
    EXPECT_EQ(resultBytes(), "");
}
#endif

// When the journal cannot be written the card's line goes straight into the
// result file before the signal, and the operator is told once why. Only a card
// neither takes goes unsignalled, and each such card is told.
TEST_F(JournalTest, CardGoesStraightToTheResultFileWhenTheJournalIsUnavailable)
{
    held.refuseOpen = true;
    // What the result file holds the moment the reader signals.
    std::optional<std::string> atSignal;
    desk().afterCall = [&] {
        if (desk().signals == 1 && !atSignal)
            atSignal = resultBytes();
    };
    const int signals = desk().signals;
    readCard(1);
    desk().afterCall = nullptr;
    EXPECT_EQ(atSignal, CrLfLines({Line(1)}));
    readCard(2);
    EXPECT_EQ(desk().signals, signals + 2);
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1), Line(2)}));

    files.refuseOpen = true;
    readCard(3);
    readCard(4);
    EXPECT_EQ(desk().signals, signals + 2);
    files.clearFaults();
    held.clearFaults();
    readCard(5);
    EXPECT_EQ(desk().signals, signals + 3);
    EXPECT_EQ(ui.told,
              (std::vector<std::string>{"journal unavailable", "card 1 1 written", "card 2 1 written",
                                        "card 3 not signalled", "card 4 not signalled", "journal back",
                                        "card 5 1 written"}));
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1), Line(2), Line(5)}));
}

// A card's record that fails to go into the journal: cut back, the card goes
// straight into the result file; when it cannot be cut back (a failing sync fails
// the cut's own sync too), the record may be on the disk for a later start, so the
// card goes nowhere else and gets no signal. Either way the line is in the file
// once after the next start.
TEST_F(JournalTest, CardWhoseRecordCannotBeTakenBackGoesNowhereElse)
{
    const struct {
        const char* name;
        std::function<void()> fault;
        int signals;
        std::string beforeTheEnd;
        std::vector<std::string> told;
        std::string afterTheStart;
    } rows[] = {
        {"the record goes in part-way and is cut back",
         [&] { held.writeBudget = 20; },
         1,
         CrLfLines({Line(2)}),
         {"journal unavailable", "card 2 1 written"},
         CrLfLines({Line(2)})},
        // Cut back, though not on the disk: this disk keeps nothing of it.
        {"the sync fails", [&] { held.failSync = true; }, 0, "", {"card 2 not signalled"}, ""},
        {"the sync fails, and the cut back as well",
         [&] {
             held.failSync = true;
             held.failTruncate = true;
         },
         0,
         "",
         {"card 2 not signalled"},
         CrLfLines({Line(2)})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startAfresh();
        WriteBytes(ui.fileName, "");
        ui.told.clear();
        row.fault();
        const int signals = desk().signals;
        readCard(2);
        EXPECT_EQ(desk().signals, signals + row.signals);
        EXPECT_EQ(resultBytes(), row.beforeTheEnd);
        EXPECT_EQ(ui.told, row.told);
        endAbruptly();
        held.clearFaults();
        startAfresh();
        recover();
        EXPECT_EQ(resultBytes(), row.afterTheStart);
        endAbruptly();
        std::filesystem::remove(fakes::PathOf(ui.fileName));
    }
}

// Without a journal, a card written straight whose signal failed is known to this
// run alone: presented again as the next card it is signalled with no second line.
TEST_F(JournalTest, CardWrittenStraightWhoseSignalFailedGetsNoSecondLine)
{
    held.refuseOpen = true;
    const int signals = desk().signals;
    readCardWhoseSignalFails(1);
    EXPECT_EQ(desk().signals, signals);
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1)}));
    readCard(1);
    EXPECT_EQ(desk().signals, signals + 1);
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1)}));
    readCard(1); // read again on purpose: a line of its own
    EXPECT_EQ(resultBytes(), CrLfLines({Line(1), Line(1)}));
}

// A card presented again whose lines still wait in an ended copy's journal is
// in no file when the run ends, and its end says so; a card of this run whose
// lines wait among the pending ones is counted with them.
TEST_F(JournalTest, CardPresentedAgainWhoseLinesWaitInAnEndedJournalIsCounted)
{
    const std::string card1 = "1;1F100512";
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "its lines placed at start" : "its lines left in the ended journal");
        startAfresh();
        WriteBytes(ui.fileName, "");
        WriteBytes(dataFolder.file("journal-ended.qtxj"), CardRecordBytes({ui.fileName, {Line(1)}}, card1));
        files.refuseOpen = !placed;
        EXPECT_EQ(recover().expected.size(), 1u);
        files.clearFaults();
        const int signals = desk().signals;
        readCard(1);
        EXPECT_EQ(desk().signals, signals + 1);
        EXPECT_EQ(reader->endedCopyLinesWaiting(), !placed);
        EXPECT_EQ(resultBytes(), placed ? CrLfLines({Line(1)}) : "");
        endAbruptly();
        std::filesystem::remove(fakes::PathOf(dataFolder.file("journal-ended.qtxj")));
    }

    // This run's card, its signal failed, presented again while the file is held.
    startAfresh();
    WriteBytes(ui.fileName, "");
    fakes::ForeignLock lock(ui.fileName);
    readCardWhoseSignalFails(1);
    const int signals = desk().signals;
    readCard(1);
    EXPECT_EQ(desk().signals, signals + 1);
    EXPECT_EQ(reader->pendingLineCount(), 1u);
    EXPECT_FALSE(reader->endedCopyLinesWaiting());
}

// The commands that write no result file look at the journals of ended copies
// and leave them as they are: how many lines wait, for which file; this run's
// journal and the lines already in their file left out.
TEST_F(JournalTest, WaitingLinesAreCountedAndLeftAsTheyAre)
{
    const std::string other = folder.file("other.csv");
    const std::string ended = CardRecordBytes({ui.fileName, {Line(1)}}, "1") +
                              CardRecordBytes({other, {Line(2)}}, "2") +
                              CardRecordBytes({ui.fileName, {Line(3), Line(4)}}, "3");
    const std::string done = CardRecordBytes({other, {Line(5)}}, "5") + DoneRecordBytes(1) +
                             ExpectRecordBytes({"5", other, false});
    WriteBytes(dataFolder.file("journal-ended.qtxj"), ended);
    WriteBytes(dataFolder.file("journal-done.qtxj"), done);
    WriteBytes(ui.fileName, "");
    {
        fakes::ForeignLock lock(ui.fileName);
        readCard(6); // waits in this run's journal
    }
    EXPECT_EQ(LinesOfEndedCopies(held, dataFolder.path(), journal->path()),
              (std::vector<WaitingLines>{{ui.fileName, 3}, {other, 1}}));
    EXPECT_EQ(ReadBytes(dataFolder.file("journal-ended.qtxj")), ended);
    EXPECT_EQ(ReadBytes(dataFolder.file("journal-done.qtxj")), done);
    EXPECT_EQ(resultBytes(), "");
}

TEST(RecoveryPlaces, NeverInADeviceFolderNorHidden)
{
    const std::string stamp = "20261214-104512";
    const std::string name = RecoveryFileName("results.csv", stamp);
    const struct {
        const char* name;
        std::string resultFile;
        std::vector<std::string> places;
    } rows[] = {
        {"beside the result file",
         "/media/stick/day.csv",
         {"/media/stick/" + RecoveryFileName("day.csv", stamp),
          "/data/" + RecoveryFileName("day.csv", stamp)}},
        {"a device", "/dev/null", {"/data/" + RecoveryFileName("null", stamp)}},
        {"the system's files", "/proc/self/fd/1", {"/data/" + RecoveryFileName("1", stamp)}},
        {"a path that ends in a separator", "/media/stick/", {"/media/stick/" + name, "/data/" + name}},
        {"none chosen", "", {"/data/" + name}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RecoveryPlaces(row.resultFile, "/data/", stamp), row.places);
    }
}
