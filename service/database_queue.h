// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "service/journal.h"
#include "service/station_keys.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qtx {

// How a batch of rows ended at the database.
struct SendOutcome {
    bool committed = false;
    // Rows whose key the table holds already with other content: not inserted.
    std::vector<long long> conflicts;
    // Why the batch failed, in words that never hold a password.
    std::string why;
};

// Where the rows go: a database, driven a step at every poll, never blocking.
class RowDestination {
public:
    virtual ~RowDestination() = default;
    // Takes the next steps of connecting, or of the batch in flight.
    virtual void poll() = 0;
    // Connected, the table checked, no batch in flight.
    virtual bool ready() const = 0;
    // One batch, in order, in one transaction; its end comes from takeOutcome.
    virtual void send(const std::vector<DatabaseRow>& rows) = 0;
    virtual std::optional<SendOutcome> takeOutcome() = 0;
    // Why no batch can go now; empty while it can, or one is in flight.
    virtual std::string why() const = 0;
    // The table is of another version: no row may go into it.
    virtual bool wrongSchema() const = 0;
};

// What the queue tells whoever shows it.
class DatabaseQueueEvents {
public:
    virtual ~DatabaseQueueEvents() = default;
    // Rows wait since the moment given, for the reason given: when it starts and
    // every minute after.
    virtual void rowsWaiting(std::size_t /*rows*/, const std::string& /*since*/, const std::string& /*why*/)
    {}
    // Every row that waited is in the database.
    virtual void rowsArrived() {}
    // The table holds the row's key with other content: the row stays in the
    // journal and is not sent again in this run.
    virtual void rowConflicts(const DatabaseRow& /*row*/) {}
};

// The rows of read cards on their way from the journal to the database: each
// card's row goes into the journal with its lines, before the signal; the
// queue sends the rows waiting, in order, a batch at each poll, and the
// journal notes them committed once the database has them. Only a bounded
// number of rows is in memory; the others are read from the journal as the
// ones before them go.
class DatabaseQueue {
public:
    // The moment, as the operator reads it, and a steady count of milliseconds.
    using NowText = std::function<std::string()>;
    using SteadyMs = std::function<long long()>;

    DatabaseQueue(CardJournal& journal, RowDestination& destination, StationKeys& keys,
                  std::string stationName, DatabaseQueueEvents& events, NowText nowText, SteadyMs steadyMs);

    // The row of a card read now, with the next record number; none when no
    // number can be given.
    std::optional<DatabaseRow> rowOf(std::string_view readoutLine, const std::string& readAt);
    // The row went into the journal.
    void added(const DatabaseRow& row);
    // One step: the batch's end taken in, the next batch sent, the wait told.
    void poll();

    std::size_t waiting() const;
    std::size_t inMemory() const { return buffer_.size() + inFlight_.size(); }
    bool wrongSchema() const { return destination_.wrongSchema(); }

    static constexpr std::size_t BatchRows = 500;
    static constexpr std::size_t MemoryRows = 1000;
    static constexpr long long ReportMs = 60000;

private:
    void takeOutcome();
    void refill();
    void tell();

    CardJournal& journal_;
    RowDestination& destination_;
    StationKeys& keys_;
    std::string stationName_;
    DatabaseQueueEvents& events_;
    NowText nowText_;
    SteadyMs steadyMs_;

    std::deque<DatabaseRow> buffer_;
    std::vector<DatabaseRow> inFlight_;
    CardJournal::RowCursor cursor_;
    // Rows in the journal past the cursor that are not in memory.
    bool unread_ = true;
    std::set<long long> conflicts_;
    std::string lastFailure_;
    bool told_ = false;
    long long toldAt_ = 0;
    std::string since_;
};

// The punches of a readout line as the table holds them:
// [{"code":"S","time":"10:00:00"},{"code":"31","time":"10:05:12"}].
std::string PunchesJson(std::string_view readoutLine);

// The rows the journals in dataFolder (ending in a separator) wait to send, the
// station's clock of the oldest, and why they wait, as each station last said it.
struct WaitingRows {
    std::size_t rows = 0;
    std::string oldest;
    std::vector<std::string> why;
};
WaitingRows RowsWaitingInJournals(FileAccess& files, const std::string& dataFolder);

} // namespace qtx
