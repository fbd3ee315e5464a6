// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "permanent_reader_fakes.h"

#include "service/database_queue.h"
#include "service/journal.h"
#include "service/recovery.h"
#include "service/station_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace qtx;

namespace {

DatabaseRow RowOf(long long record, int card = 7)
{
    return {"0123456789abcdef0123456789abcdef",
            record,
            "north",
            card,
            "2027-01-04T10:15:30+01:00",
            R"([{"code":"31","time":"10:05:12"}])",
            "QTX;04.01.2027;10:15:30;7;31;10:05:12"};
}

// A database that is up or down, and answers each batch at the next poll.
class FakeDatabase final : public RowDestination {
public:
    bool up = true;
    // Keys the table holds with other content.
    std::set<long long> otherContent;
    std::map<long long, DatabaseRow> table;
    std::vector<std::size_t> batches;
    std::vector<long long> order;
    int inserts = 0;

    void poll() override
    {
        if (!inFlight_)
            return;
        SendOutcome outcome;
        outcome.committed = up;
        outcome.why = up ? "" : "server closed the connection unexpectedly";
        for (const DatabaseRow& row : *inFlight_) {
            if (!up)
                break;
            if (otherContent.count(row.record))
                outcome.conflicts.push_back(row.record);
            else if (table.emplace(row.record, row).second) {
                ++inserts;
                order.push_back(row.record);
            }
        }
        outcome_ = outcome;
        inFlight_.reset();
    }
    bool ready() const override { return up && !inFlight_; }
    void send(const std::vector<DatabaseRow>& rows) override
    {
        batches.push_back(rows.size());
        inFlight_ = rows;
    }
    std::optional<SendOutcome> takeOutcome() override { return std::exchange(outcome_, std::nullopt); }
    std::string why() const override { return up ? "" : "connection refused"; }
    bool wrongSchema() const override { return false; }

private:
    std::optional<std::vector<DatabaseRow>> inFlight_;
    std::optional<SendOutcome> outcome_;
};

struct Told final : DatabaseQueueEvents {
    std::vector<std::string> waits;
    int arrived = 0;
    std::vector<long long> conflicts;
    void rowsWaiting(std::size_t rows, const std::string& since, const std::string& why) override
    {
        waits.push_back(std::to_string(rows) + " since " + since + ": " + why);
    }
    void rowsArrived() override { ++arrived; }
    void rowConflicts(const DatabaseRow& row) override { conflicts.push_back(row.record); }
};

class DatabaseQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(keys.open()) << keys.error();
        journal = std::make_unique<CardJournal>(*files, NewJournalPath(data.path()));
        queue = std::make_unique<DatabaseQueue>(
            *journal, database, keys, "north", told, [] { return std::string("10:15:30"); },
            [this] { return ms; });
    }
    // A card read: its row and lines into the journal, as the permanent reader does.
    void readCard(int card)
    {
        const std::optional<DatabaseRow> row =
            queue->rowOf("04.01.2027;10:15:30;" + std::to_string(card) + ";S;10:00:00;31;10:05:12",
                         "2027-01-04T10:15:30+01:00");
        ASSERT_TRUE(row);
        ASSERT_TRUE(journal->add("", {}, std::to_string(card), row));
        journal->signalled();
        queue->added(*row);
    }

    fakes::TempFolder data;
    std::unique_ptr<FileAccess> files = MakeFileAccess();
    StationKeys keys{*files, data.path()};
    FakeDatabase database;
    Told told;
    long long ms = 0;
    std::unique_ptr<CardJournal> journal;
    std::unique_ptr<DatabaseQueue> queue;
};

} // namespace

TEST(JournalFormat, RowCardsAndTheirCommitsComeBack)
{
    const JournalRecord lines{"/r.csv", {"QTX;line"}};
    const std::string bytes = CardRecordBytes({"/old.csv", {"old"}}, "5;1F100512") +
                              RowCardRecordBytes(lines, "7;1F100512", RowOf(1)) +
                              RowCardRecordBytes({}, "8;1F100512", RowOf(2, 8)) + CommittedRecordBytes({1});
    const JournalContents contents = ReadJournal(bytes);
    ASSERT_EQ(contents.entries.size(), 3u);
    EXPECT_FALSE(contents.entries[0].row); // a card of an earlier version
    EXPECT_EQ(contents.entries[1].record, lines);
    EXPECT_EQ(contents.entries[1].row, RowOf(1));
    EXPECT_TRUE(contents.entries[1].committed);
    EXPECT_EQ(contents.entries[2].row, RowOf(2, 8));
    EXPECT_FALSE(contents.entries[2].committed);
    EXPECT_FALSE(contents.damaged);
    // The commit note torn by the end: the row still waits.
    const std::string note = CommittedRecordBytes({2});
    EXPECT_FALSE(ReadJournal(bytes + note.substr(0, note.size() - 1)).entries[2].committed);
}

TEST(PunchesJson, CodesAsTheResultFilesNameThem)
{
    EXPECT_EQ(
        PunchesJson("04.01.2027;10:15:30;7;S;10:00:00;31;10:05:12;F;10:15:30"),
        R"([{"code":"S","time":"10:00:00"},{"code":"31","time":"10:05:12"},{"code":"F","time":"10:15:30"}])");
    EXPECT_EQ(PunchesJson("04.01.2027;10:15:30;7"), "[]");
}

// However the runs end, a data folder never gives a record number twice, and
// keeps its id.
TEST(StationKeys, NumbersNeverRepeatInAFolder)
{
    fakes::TempFolder data;
    const std::unique_ptr<FileAccess> files = MakeFileAccess();
    std::set<long long> given;
    std::string id;
    for (int run = 0; run < 3; ++run) {
        StationKeys keys(*files, data.path());
        ASSERT_TRUE(keys.open()) << keys.error();
        if (run == 0)
            id = keys.id();
        EXPECT_EQ(keys.id(), id);
        EXPECT_EQ(id.size(), 32u);
        // Past a block, and ended without a word (the reservation stays).
        for (long long i = 0; i < StationKeys::Block + 5; ++i) {
            const std::optional<long long> record = keys.next();
            ASSERT_TRUE(record);
            EXPECT_TRUE(given.insert(*record).second) << *record << " given twice";
        }
        // Another copy cannot give numbers of this folder at the same time.
        StationKeys other(*files, data.path());
        EXPECT_FALSE(other.open());
    }
    fakes::TempFolder elsewhere;
    StationKeys another(*files, elsewhere.path());
    ASSERT_TRUE(another.open());
    EXPECT_NE(another.id(), id);
}

// While the database is away 10,000 rows wait: only a bounded number of them is
// in memory, and once it is back every row goes once, in order, in batches.
TEST_F(DatabaseQueueTest, RowsWaitInBoundedMemoryAndGoOnceInOrder)
{
    database.up = false;
    constexpr int Cards = 10000;
    for (int card = 1; card <= Cards; ++card) {
        readCard(card);
        if (card % 50 == 0) {
            ms += 1000;
            queue->poll();
        }
        ASSERT_LE(queue->inMemory(), DatabaseQueue::MemoryRows);
    }
    EXPECT_EQ(queue->waiting(), static_cast<std::size_t>(Cards));
    ASSERT_FALSE(told.waits.empty());
    EXPECT_EQ(told.waits.front(), "50 since 10:15:30: connection refused");
    // Told when it starts, then once a minute.
    EXPECT_EQ(told.waits.size(), static_cast<std::size_t>(1 + (Cards / 50 - 1) / 60));

    database.up = true;
    for (int poll = 0; poll < 100 && queue->waiting() > 0; ++poll) {
        queue->poll();
        ASSERT_LE(queue->inMemory(), DatabaseQueue::MemoryRows);
    }
    EXPECT_EQ(queue->waiting(), 0u);
    EXPECT_EQ(journal->rowsWaiting(), 0u);
    EXPECT_EQ(told.arrived, 1);
    ASSERT_EQ(database.table.size(), static_cast<std::size_t>(Cards));
    EXPECT_EQ(database.inserts, Cards);
    int card = 0;
    for (const auto& [key, row] : database.table)
        EXPECT_EQ(row.cardNumber, ++card);
    EXPECT_TRUE(std::is_sorted(database.order.begin(), database.order.end()));
    for (const std::size_t batch : database.batches)
        EXPECT_LE(batch, DatabaseQueue::BatchRows);
    EXPECT_TRUE(journal->clear());
}

// A batch that fails goes again; a row whose key the table holds with other
// content is said once, stays in the journal and holds no other row back.
TEST_F(DatabaseQueueTest, FailedBatchGoesAgainAndAConflictStays)
{
    readCard(1);
    database.up = false;
    queue->poll();
    queue->poll(); // the failure comes back
    EXPECT_EQ(queue->waiting(), 1u);
    database.up = true;
    database.otherContent = {2};
    readCard(2);
    readCard(3);
    for (int poll = 0; poll < 5; ++poll)
        queue->poll();
    EXPECT_EQ(database.inserts, 2);
    EXPECT_EQ(told.conflicts, std::vector<long long>{2});
    EXPECT_EQ(queue->waiting(), 0u);
    EXPECT_EQ(journal->rowsWaiting(), 1u); // kept
    // Read once the program has ended: on Windows no one else may open a held journal.
    const std::string path = journal->path();
    queue.reset();
    journal.reset();
    bool missing = false;
    const JournalContents contents = ReadJournal(*ReadWholeFile(path, missing));
    ASSERT_EQ(contents.entries.size(), 3u);
    EXPECT_FALSE(contents.entries[1].committed);
    EXPECT_TRUE(contents.entries[2].committed);
}

// A copy that ended with rows waiting: the next start's journal takes those the
// database does not have, and they go from there.
TEST_F(DatabaseQueueTest, RowsOfAnEndedCopyGoFromTheNextStart)
{
    database.up = false;
    for (int card = 1; card <= 3; ++card)
        readCard(card);
    database.up = true;
    queue->poll();
    queue->poll();
    database.up = false;
    readCard(4);
    readCard(5);
    queue->poll();
    queue.reset();
    journal.reset(); // the program ends: rows 4 and 5 wait
    // status counts them, and says why the station last said they wait.
    const WaitingRows waiting = RowsWaitingInJournals(*files, data.path());
    EXPECT_EQ(waiting.rows, 2u);
    EXPECT_EQ(waiting.why, std::vector<std::string>{"connection refused"});

    fakes::FaultyFiles resultFiles;
    ResultFileWriter writer{resultFiles, [] { return std::string("ANSI_X3.4-1968"); }};
    CardJournal next(*files, NewJournalPath(data.path()));
    const JournalRecovery recovery =
        EmptyAbandonedJournals(*files, writer, data.path(), "20270104-101530", &next);
    EXPECT_EQ(recovery.rowsHandedOver, 2u);
    EXPECT_EQ(next.rowsWaiting(), 2u);

    database.up = true;
    DatabaseQueue again(
        next, database, keys, "north", told, [] { return std::string(); }, [] { return 0LL; });
    again.poll();
    again.poll();
    EXPECT_EQ(database.inserts, 5);
    EXPECT_EQ(next.rowsWaiting(), 0u);
}
