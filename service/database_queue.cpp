// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/database_queue.h"

#include "service/record_formats.h"
#include "text/json_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qtx {

// Carries rows of read cards from the journal to the database in bounded batches, and counts rows
// still waiting in journal files. rowOf builds a row, its punches turned into JSON; once the row
// is in the journal, added takes it into buffer_ or leaves it for refill to read back later. A
// poll settles the finished batch, refills buffer_, moves up to BatchRows rows to inFlight_ and
// tells of the wait. A failed batch returns to the front of buffer_, which keeps the order. added
// must follow the journal's own add, as it takes the journal's end for cursor_.
std::string PunchesJson(std::string_view readoutLine)
{
    // date;clock;card, then code;time for every punch.
    const std::vector<std::string_view> cells = SplitFields(readoutLine);
    std::string json = "[";
    for (std::size_t i = 3; i + 1 < cells.size(); i += 2) {
        if (json.size() > 1)
            json += ',';
        json += "{\"code\":";
        AppendJsonString(json, cells[i]);
        json += ",\"time\":";
        AppendJsonString(json, cells[i + 1]);
        json += '}';
    }
    return json + ']';
}

DatabaseQueue::DatabaseQueue(CardJournal& journal, RowDestination& destination, StationKeys& keys,
                             std::string stationName, DatabaseQueueEvents& events, NowText nowText,
                             SteadyMs steadyMs)
    : journal_(journal), destination_(destination), keys_(keys), stationName_(std::move(stationName)),
      events_(events), nowText_(std::move(nowText)), steadyMs_(std::move(steadyMs))
{}

std::optional<DatabaseRow> DatabaseQueue::rowOf(std::string_view readoutLine, const std::string& readAt)
{
    // The number comes first: without one there is no key for the row, so none is built.
    const std::optional<long long> record = keys_.next();
    if (!record)
        return std::nullopt;
    const std::vector<std::string_view> cells = SplitFields(readoutLine);
    // Fewer than three cells, or a card cell that does not start with a number, give card number
    // 0.
    const int cardNumber = cells.size() > 2 ? std::atoi(std::string(cells[2]).c_str()) : 0;
    return DatabaseRow{keys_.id(),
                       *record,
                       stationName_,
                       cardNumber,
                       readAt,
                       PunchesJson(readoutLine),
                       QTXecLine(readoutLine)};
}

void DatabaseQueue::added(const DatabaseRow& row)
{
    // Taken into memory only while every earlier row is there: else it is read
    // from the journal after them, in order.
    if (unread_ || buffer_.size() >= MemoryRows) {
        unread_ = true;
        return;
    }
    buffer_.push_back(row);
    // The cursor passes the row just buffered; otherwise refill would read it from the journal and
    // send it twice.
    cursor_ = journal_.endCursor();
}

std::size_t DatabaseQueue::waiting() const
{
    // Conflicting rows are never noted as committed, so the journal still counts them. With 5 rows
    // there and 2 conflicts, 3 wait.
    const std::size_t rows = journal_.rowsWaiting();
    return rows - std::min(rows, conflicts_.size());
}

void DatabaseQueue::poll()
{
    destination_.poll();
    // Taken before the send below, as this empties inFlight_ and lets the next batch go in the
    // same poll.
    takeOutcome();
    refill();
    if (destination_.ready() && inFlight_.empty() && !buffer_.empty()) {
        const std::size_t count = std::min(buffer_.size(), BatchRows);
        inFlight_.assign(std::make_move_iterator(buffer_.begin()),
                         std::make_move_iterator(buffer_.begin() + static_cast<std::ptrdiff_t>(count)));
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(count));
        destination_.send(inFlight_);
    }
    tell();
}

void DatabaseQueue::takeOutcome()
{
    std::optional<SendOutcome> outcome = destination_.takeOutcome();
    if (!outcome)
        return;
    std::vector<DatabaseRow> sent = std::move(inFlight_);
    inFlight_.clear();
    if (!outcome->committed) {
        lastFailure_ = outcome->why;
        // Put back in front, the rows go again before any later ones. buffer_ may then pass
        // MemoryRows: 1000 buffered and 500 returned make 1500.
        buffer_.insert(buffer_.begin(), std::make_move_iterator(sent.begin()),
                       std::make_move_iterator(sent.end()));
        return;
    }
    lastFailure_.clear();
    std::vector<long long> records;
    for (const DatabaseRow& row : sent) {
        if (std::find(outcome->conflicts.begin(), outcome->conflicts.end(), row.record) !=
            outcome->conflicts.end()) {
            // insert tells whether the record is new to the set, so a conflict is reported once.
            if (conflicts_.insert(row.record).second)
                events_.rowConflicts(row);
        } else {
            records.push_back(row.record);
        }
    }
    // Not noted, they go again: the database finds them there with the same
    // content, and the note is tried again.
    if (!journal_.committed(records)) {
        lastFailure_ = "the journal cannot note rows as committed: " + journal_.lastError();
        std::erase_if(sent, [&](const DatabaseRow& row) { return conflicts_.count(row.record) > 0; });
        buffer_.insert(buffer_.begin(), std::make_move_iterator(sent.begin()),
                       std::make_move_iterator(sent.end()));
    }
}

void DatabaseQueue::refill()
{
    // Reads only below half of MemoryRows: at 499 rows up to 501 are read at once, rather than a
    // few at every poll.
    if (!unread_ || buffer_.size() >= MemoryRows / 2)
        return;
    std::vector<DatabaseRow> rows = journal_.rowsFrom(cursor_, MemoryRows - buffer_.size());
    for (DatabaseRow& row : rows)
        if (!conflicts_.count(row.record))
            buffer_.push_back(std::move(row));
    const CardJournal::RowCursor end = journal_.endCursor();
    // Both parts must match, since an equal offset after a cut is another place. After a failed
    // read the cursor stays short of the end, and the next poll tries again.
    unread_ = !(cursor_.offset == end.offset && cursor_.cuts == end.cuts);
}

void DatabaseQueue::tell()
{
    const std::size_t rows = waiting();
    const std::string why = lastFailure_.empty() ? destination_.why() : lastFailure_;
    const long long now = steadyMs_();
    if (told_ && rows == 0) {
        told_ = false;
        events_.rowsArrived();
        return;
    }
    // Told at 5000 ms, a lasting wait is told again from 65000 ms on. since_ keeps the moment of
    // the first telling.
    if (rows == 0 || why.empty() || (told_ && now - toldAt_ < ReportMs))
        return;
    if (!told_)
        since_ = nowText_();
    told_ = true;
    toldAt_ = now;
    journal_.rowsWaitBecause(why);
    events_.rowsWaiting(rows, since_, why);
}

WaitingRows RowsWaitingInJournals(FileAccess& files, const std::string& dataFolder)
{
    WaitingRows waiting;
    if (dataFolder.empty())
        return waiting;
    for (const std::string& path : files.list(dataFolder, JournalSuffix)) {
        bool missing = false;
        const std::optional<std::string> bytes = ReadWholeFile(path, missing);
        if (!bytes)
            continue;
        const JournalContents contents = ReadJournal(*bytes);
        const std::size_t before = waiting.rows;
        for (const JournalEntry& entry : contents.entries) {
            if (!entry.row || entry.committed)
                continue;
            ++waiting.rows;
            // Compared as text, which finds the oldest only where readAt sorts in order of time.
            if (waiting.oldest.empty() || entry.row->readAt < waiting.oldest)
                waiting.oldest = entry.row->readAt;
        }
        // A journal's reason counts only if that journal added waiting rows; an old reason may
        // outlive its rows.
        if (waiting.rows > before && !contents.rowsWaitWhy.empty())
            waiting.why.push_back(contents.rowsWaitWhy);
    }
    return waiting;
}

} // namespace qtx
