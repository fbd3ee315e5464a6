// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "service/result_file.h"
#include "system/file_access.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qtx {

// Lines of signalled cards and the result file they are meant for.
struct JournalRecord {
    std::string resultFile; // empty: none was chosen yet
    std::vector<std::string> lines;

    bool operator==(const JournalRecord&) const = default;
};

// Where lines were going when the program ended, and what went in: the lines
// of cards [first, ...), each with the bytes the file holds it by and how many
// times those bytes stood in the file as a whole line before the write. The file
// holds a line when it now holds more such lines than it did before, wherever
// they stand: lines edited, moved, added or taken out elsewhere in the file do
// not change that, and an earlier copy of the same line (the same card read again
// on purpose) is not taken for it. The limit: a line changed itself, or an earlier
// copy of it changed or taken out, counts as missing and is written again.
// Without lines (a journal of an earlier version, or a file that could not be
// read before the write), the file holds them when it still has, at lengthBefore,
// count bytes with that checksum.
struct JournalWrite {
    struct Line {
        std::size_t place = 0; // among the lines of cards [first, ...), in order
        long long standingBefore = 0;
        std::string bytes; // its line end included
        bool operator==(const Line&) const = default;
    };
    std::string path;
    std::size_t first = 0;
    long long lengthBefore = 0;
    long long count = 0;
    std::uint32_t checksum = 0;
    std::vector<Line> lines;

    bool operator==(const JournalWrite&) const = default;
};

// A card's row for the database: its key, the station's record number that
// never repeats in the data folder of station (the folder's id), and its columns.
struct DatabaseRow {
    std::string station;
    long long record = 0;
    std::string stationName;
    int cardNumber = 0;
    // The station's clock, with its offset from UTC: 2027-01-04T10:15:30+01:00.
    std::string readAt;
    // [{"code":"S","time":"10:00:00"},...]
    std::string punches;
    std::string eventCentreLine;

    bool operator==(const DatabaseRow&) const = default;
};
// The write note for what goes into path; places[k] is the place of the k-th
// line appended (none: 0, 1, 2 ...).
JournalWrite JournalWriteOf(const std::string& path, const Appending& appending,
                            const std::vector<std::size_t>& places = {});

// A card as the journal knows it.
struct JournalEntry {
    JournalRecord record;
    // The card's number and punches; empty in a journal of an earlier version.
    std::string card;
    // Whether the reader signalled the card (taken as so in a journal of an earlier
    // version, which only held signalled cards).
    bool signalled = true;
    // The last write of its lines that began, if any: one note for all its cards.
    std::shared_ptr<const JournalWrite> write;
    // Its lines reached a file: the journal keeps the card only for what it expects.
    bool done = false;
    // Its row for the database, and whether the database has it (committed).
    std::optional<DatabaseRow> row = std::nullopt;
    bool committed = false;
};

// A card whose signal never came, which the operator is expected to present again
// as the next card read: then it is signalled and no line is written again. Its
// lines are in place (the result file or a recovery file), or still wait in a
// journal (place empty).
struct ExpectedCard {
    std::string card;
    std::string place;
    bool recoveryFile = false;

    bool operator==(const ExpectedCard&) const = default;
};

// What a journal holds, and whether bad bytes were found in it.
// The cards expected again are those of ExpectRecordBytes, and the last card when
// its signal never came; any card read later ends them, but for a card taken as
// presented again (AgainRecordBytes), which ends only itself.
struct JournalContents {
    std::vector<JournalEntry> entries;
    bool damaged = false;
    std::vector<ExpectedCard> expected;
    // The last card, when it is expected again; its place is where its lines went.
    std::optional<std::size_t> lastCardExpected;
    // Where a record that never all went in begins, at the end: the bytes from
    // there on are the start of a record, and nothing else.
    std::optional<std::size_t> unfinishedAt;
    // Why the rows waited for the database, as the station last said it.
    std::string rowsWaitWhy;
};

// The journal files' names end in this.
inline constexpr std::string_view JournalSuffix = ".qtxj";

// A record as the journal holds it: a header line with its kind, length and
// checksum, then the fields, each with its length, so that any bytes may be in a
// path or a line. The header begins every record, so that the records after a
// damaged one can be found again.
std::string CardRecordBytes(const JournalRecord& record, const std::string& card = {});
// A record that gives every line before it a new result file.
std::string RetargetRecordBytes(const std::string& resultFile);
// The reader signalled card index (counted from 0 in the journal).
std::string SignalRecordBytes(std::size_t card);
// The lines of cards [first, end) go into a file now, as write says.
std::string WriteRecordBytes(std::size_t first, std::size_t end, const JournalWrite& write);
// A card expected again, handed over from the journal of an ended copy.
std::string ExpectRecordBytes(const ExpectedCard& expected);
// The card was presented again and signalled: no longer expected.
std::string AgainRecordBytes(const std::string& card);
// The lines of cards [0, end) are in a file; the journal keeps them only for
// the card it expects again.
std::string DoneRecordBytes(std::size_t end);
// A card with its row for the database; lines may be none (no result file).
std::string RowCardRecordBytes(const JournalRecord& record, const std::string& card, const DatabaseRow& row);
// The database committed the rows of these record numbers.
std::string CommittedRecordBytes(const std::vector<long long>& records);
// Why rows wait for the database now, for whoever looks at the journal.
std::string RowsWaitRecordBytes(const std::string& why);
// The checksum of bytes, as a JournalWrite and the records hold it.
std::uint32_t JournalChecksum(std::string_view bytes);

// The records of a journal. The bytes past the last whole record that are the
// start of a record (the program ended while it went in) are left out, and the
// journal is not damaged: nothing relied on a record before it was all on the
// disk, so its card was never signalled and its write never began. Any other
// bytes there (zeros where the disk lost the data after a power cut, garbage) are
// damage, as are bad bytes anywhere else, which are passed over to the next
// record that checks. A journal cut short by the disk at the end of a record
// cannot be told from a whole one, nor one cut inside a record from a program
// that ended while the record went in.
JournalContents ReadJournal(std::string_view bytes);
// The lines and files of ReadJournal.
std::vector<JournalRecord> ParseJournal(std::string_view bytes);

// The journal of this running program: every card's lines go in, on the disk,
// before the reader signals the card, and leave only once they are on the disk in
// the result file or in a recovery file. Before lines go into a file, the journal
// notes where and what, so that a later start can tell whether they got there. The
// file is held while the program runs; a later start empties the journal of a copy
// that no longer runs. It is made at the first card, and removed at the end when
// it is empty.
class CardJournal {
public:
    CardJournal(FileAccess& files, std::string path);
    ~CardJournal();
    CardJournal(const CardJournal&) = delete;
    CardJournal& operator=(const CardJournal&) = delete;

    // True once the lines are on the disk in the journal. card names the card
    // (its number and punches).
    bool add(const std::string& resultFile, const std::vector<std::string>& lines,
             const std::string& card = {}, const std::optional<DatabaseRow>& row = std::nullopt);
    // The reader signalled the card added last. Not synced: should this note be
    // lost, the card counts as one that may be presented again. Left out when the
    // signal failed: the card is expected again.
    void signalled();
    // Every line in the journal is now meant for resultFile. A failure leaves them
    // meant for the file they were.
    void retarget(const std::string& resultFile);
    // The lines of the cards not yet done go into path now, as appending says.
    // False when the note is not on the disk: then the lines must not go in.
    bool writing(const std::string& path, const Appending& appending);
    // Every line has reached a file. False when the journal could not be cut: it
    // is tried again before the next card goes in, and at retryCut. While a card is
    // expected again, the journal notes the lines as done instead, and keeps it.
    bool clear();
    bool cutOwed() const { return cutOwed_; }
    // A card's record went in but could neither be synced nor cut back: should it
    // have reached the disk, a later start writes that card's lines from it. True
    // until a cut succeeds.
    bool holdsUncutCard() const { return uncutCard_; }
    bool retryCut();
    // What the system said of the journal's last failure.
    const std::string& lastError() const { return lastError_; }

    // Cards of ended copies whose signal never came, handed over at start: true
    // once they are on the disk in this journal, which then outlives this run
    // until they are presented again or another card is read. They are expected
    // in this run either way; on false the journal that holds them must stay.
    bool expectAgain(const std::vector<ExpectedCard>& cards);
    // The card, when it is expected again now. The last card added, when its
    // signal never came, has an empty place: its lines are this run's.
    std::optional<ExpectedCard> expected(const std::string& card) const;
    // The card expected again was presented again and signalled.
    void presentedAgain(const std::string& card);
    bool expectsCards() const;

    // Rows of ended copies that the database does not have yet: true once they
    // are on the disk in this journal, which keeps them until they are committed.
    bool takeRows(const std::vector<DatabaseRow>& rows);
    // The database committed these rows: noted on the disk before anything relies
    // on it. Until every row is committed the journal is never cut.
    bool committed(const std::vector<long long>& records);
    // Why the rows wait, for status to tell. Not synced: nothing relies on it.
    void rowsWaitBecause(const std::string& why);
    std::size_t rowsWaiting() const { return rowsWaiting_; }
    // Where the rows not yet taken from the journal begin.
    struct RowCursor {
        long long offset = 0;
        std::size_t cuts = 0;
    };
    // Up to max rows from the cursor on, read in bounded pieces, and the cursor
    // moved past them; in a journal cut since, from its start.
    std::vector<DatabaseRow> rowsFrom(RowCursor& cursor, std::size_t max) const;
    // The cursor past everything in the journal now.
    RowCursor endCursor() const { return {goodLength_, cuts_}; }

    const std::string& path() const { return path_; }
    // What the journal holds on the disk now. Only its holder can read it: on
    // Windows no one else may open it.
    std::vector<JournalRecord> records() const;

private:
    bool append(const std::string& bytes, bool sync = true);
    bool cutToGoodLength();
    void noteError();

    FileAccess& files_;
    std::string path_;
    FileHandle file_;
    // The length of the complete records that count. Anything past it (a record
    // that did not all go in, or lines that have reached their file) is cut off
    // before the next record goes in.
    long long goodLength_ = 0;
    bool cutOwed_ = false;
    bool uncutCard_ = false;
    // The last append got as far as writing.
    bool appendWrote_ = false;
    // Cards in the journal now.
    std::size_t cards_ = 0;
    // The file every line in the journal is meant for, while it is one file.
    std::optional<std::string> target_;
    std::string lastError_;
    std::vector<ExpectedCard> expected_;
    // The card added last, and whether it still waits for its signal.
    std::string lastCard_;
    bool lastUnsignalled_ = false;
    // Cards [0, done_) are noted as done.
    std::size_t done_ = 0;
    std::size_t rowsWaiting_ = 0;
    // How often the journal was cut, for the cursors of its rows.
    std::size_t cuts_ = 0;
};

// A journal name no other copy uses, in folder (ending in a separator).
std::string NewJournalPath(const std::string& folder);

} // namespace qtx
