// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "database/postgres_destination.h"

#include "database/connection_text.h"
#include "database/server_message.h"
#include "system/host_lookup.h"
#include "text/json_text.h"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace qtx {

namespace {

// Drives one libpq connection as a state machine that the caller moves on through poll(). The path
// runs from Pause through an optional host lookup, connecting and the version check to Ready;
// send() then starts one batch, and pollResult() leads back to Ready with an outcome for
// takeOutcome(). Failures go through fail(), which drops the connection and returns to Pause,
// except a wrong table version, which ends the polling for good. Only Lookup is locked, as the
// lookup's thread touches nothing else, so the other members belong to the one thread that calls
// the methods.
constexpr const char* VersionQuery = "SELECT version FROM qtx_schema_version";

// One statement, so one transaction: the rows in order, each key once, a
// notification for every row inserted, and the keys the table held already
// with other content.
constexpr const char* InsertQuery = R"(WITH input AS (
    SELECT * FROM jsonb_to_recordset($1::jsonb) AS r(station text, record bigint, station_name text,
        card_number integer, read_at timestamptz, punches jsonb, event_centre_line text)
), inserted AS (
    INSERT INTO qtx_readout (station, record, station_name, card_number, read_at, punches, event_centre_line)
    SELECT station, record, station_name, card_number, read_at, punches, event_centre_line
    FROM input ORDER BY record
    ON CONFLICT (station, record) DO NOTHING
    RETURNING station, record
), notified AS (
    SELECT pg_notify('qtx_readout', json_build_object('station', station, 'record', record)::text)
    FROM inserted
)
SELECT (SELECT count(*) FROM notified),
    i.record
FROM input i
JOIN qtx_readout t ON t.station = i.station AND t.record = i.record
WHERE (t.station_name, t.card_number, t.read_at, t.punches, t.event_centre_line)
    IS DISTINCT FROM (i.station_name, i.card_number, i.read_at, i.punches, i.event_centre_line)
UNION ALL
SELECT (SELECT count(*) FROM notified), NULL)";

// Adds what the administrator can do to the two errors a wrong setup gives, a missing table and
// missing rights; other messages pass unchanged.
std::string Advice(const std::string& sqlState, const std::string& message)
{
    if (sqlState == "42P01")
        return message + " (the table is missing: the administrator runs qtx-basic-cli database init)";
    if (sqlState == "42501")
        return message + " (the station's role needs INSERT and SELECT on qtx_readout, SELECT on "
                         "qtx_schema_version)";
    return message;
}

} // namespace

// The keys must match the column list of jsonb_to_recordset in InsertQuery, which reads the values
// by name. The punches go in unquoted, so they must be valid JSON already; an empty string becomes
// an empty array. No rows give [].
std::string RowsAsJson(const std::vector<DatabaseRow>& rows)
{
    std::string json = "[";
    for (const DatabaseRow& row : rows) {
        if (json.size() > 1)
            json += ',';
        json += "{\"station\":";
        AppendJsonString(json, row.station);
        json += ",\"record\":" + std::to_string(row.record) + ",\"station_name\":";
        AppendJsonString(json, row.stationName);
        json += ",\"card_number\":" + std::to_string(row.cardNumber) + ",\"read_at\":";
        AppendJsonString(json, row.readAt);
        json += ",\"punches\":" + (row.punches.empty() ? std::string("[]") : row.punches) +
                ",\"event_centre_line\":";
        AppendJsonString(json, row.eventCentreLine);
        json += '}';
    }
    return json + ']';
}

// Owns the PGconn, so resetting connection_ is what closes it. libpq wants PQfinish for a failed
// connection attempt as well, which this covers.
struct PostgresDestination::Connection {
    PGconn* pg = nullptr;
    ~Connection()
    {
        if (pg)
            PQfinish(pg);
    }
};

// The lookup's thread may outlive the destination: it shares this with it.
struct PostgresDestination::Lookup {
    std::mutex mutex;
    // Set last and under the mutex, so whoever sees it true finds address and why complete.
    bool done = false;
    std::string address;
    std::string why;
};

// The lookup host is taken from conninfo_, not from the parameter, which has been moved from by
// then. This relies on conninfo_ being declared before hostToLookUp_.
PostgresDestination::PostgresDestination(std::string conninfo, SteadyMs steadyMs)
    : conninfo_(std::move(conninfo)), hostToLookUp_(CheckConnectionText(conninfo_).hostToLookUp),
      steadyMs_(std::move(steadyMs))
{}

PostgresDestination::~PostgresDestination() = default;

// False while a batch is under way too, so there is at most one unanswered batch.
bool PostgresDestination::ready() const
{
    return step_ == Step::Ready && !wrongSchema_;
}

std::string PostgresDestination::why() const
{
    // While the first connection is being made nothing has failed yet; after a
    // failure, the reason stands until a connection is made.
    return step_ == Step::Ready || step_ == Step::Sending ? std::string() : why_;
}

// Hands out each outcome once; until the next batch ends, further calls give nullopt.
std::optional<SendOutcome> PostgresDestination::takeOutcome()
{
    return std::exchange(outcome_, std::nullopt);
}

void PostgresDestination::fail(const std::string& why)
{
    // Must look at the step before it changes: only a failure during a batch owes the caller an
    // outcome. The server may have stored that batch all the same; sending it again is harmless,
    // since InsertQuery skips keys already there and reports only those with other content.
    if (step_ == Step::Sending)
        outcome_ = SendOutcome{false, {}, why};
    connection_.reset();
    why_ = why;
    step_ = Step::Pause;
    // Successive failures wait 1000, 2000, 4000, 8000, 16000 and then 30000 ms, since 32000 is
    // over the limit. A good version check or a finished batch sets it back to 0.
    pauseMs_ = pauseMs_ == 0 ? 1000 : std::min(pauseMs_ * 2, LongestPauseMs);
    pauseUntil_ = steadyMs_() + pauseMs_;
}

void PostgresDestination::poll()
{
    if (wrongSchema_)
        return;
    const long long now = steadyMs_();
    switch (step_) {
    case Step::Pause:
        if (now < pauseUntil_)
            return;
        stepSince_ = now;
        if (hostToLookUp_.empty()) {
            startConnecting({});
            return;
        }
        {
            // The system's resolver may wait for seconds: never on the reading loop.
            lookup_ = std::make_shared<Lookup>();
            step_ = Step::LookingUp;
            // The thread gets its own copies and not this, so it can finish after the destination
            // is gone. After a timeout it still writes into its old Lookup, which the next attempt
            // replaces with a new one, so a late answer is not mistaken for a fresh one.
            std::thread([lookup = lookup_, host = hostToLookUp_] {
                std::string why;
                std::string address = LookUpHostAddress(host, why);
                const std::lock_guard lock(lookup->mutex);
                lookup->address = std::move(address);
                lookup->why = std::move(why);
                lookup->done = true;
            }).detach();
        }
        return;
    case Step::LookingUp: {
        std::string address;
        std::string why;
        {
            const std::lock_guard lock(lookup_->mutex);
            if (!lookup_->done) {
                if (now - stepSince_ > ConnectMs)
                    fail("the host " + hostToLookUp_ + " was not found in time");
                return;
            }
            address = lookup_->address;
            why = lookup_->why;
        }
        // Only after the block above has released the lock: this may destroy the mutex.
        lookup_.reset();
        if (address.empty()) {
            fail("the host " + hostToLookUp_ + " is unknown: " + why);
            return;
        }
        startConnecting(address);
        return;
    }
    case Step::Connecting:
        pollConnecting();
        return;
    case Step::CheckingTable:
    case Step::Sending:
        if (now - stepSince_ > AnswerMs) {
            fail("the database did not answer within " + std::to_string(AnswerMs / 1000) + " s");
            return;
        }
        pollResult();
        return;
    case Step::Ready:
        // A connection the server ended shows at the next batch; a look now
        // finds it early.
        if (PQconsumeInput(connection_->pg) == 0 || PQstatus(connection_->pg) != CONNECTION_OK)
            fail(ServerMessageLine(PQerrorMessage(connection_->pg)));
        return;
    }
}

void PostgresDestination::startConnecting(const std::string& address)
{
    // The connection string's own words come after the defaults and override
    // them; the address looked up comes last.
    // One host name for each address, so that libpq tries them in turn and
    // still checks the server's certificate against the name.
    std::string hosts = hostToLookUp_;
    // For the host db and two addresses joined by a comma, hosts becomes db,db: libpq requires as
    // many names as addresses.
    for (const char c : address)
        if (c == ',')
            hosts += ',' + hostToLookUp_;
    const char* keywords[] = {
        "fallback_application_name", "connect_timeout", "dbname", "host", "hostaddr", nullptr};
    const char* values[] = {"qtx-basic station", "10",   conninfo_.c_str(), hosts.c_str(),
                            address.c_str(),     nullptr};
    // Without a looked-up address the null keyword ends the list after dbname, so the host
    // settings in the connection string stand.
    if (address.empty())
        keywords[3] = values[3] = nullptr;
    connection_ = std::make_unique<Connection>();
    // The last argument, 1, makes libpq expand dbname as a whole connection string instead of
    // taking it as a plain name.
    connection_->pg = PQconnectStartParams(keywords, values, 1);
    if (!connection_->pg || PQstatus(connection_->pg) == CONNECTION_BAD) {
        fail(connection_->pg ? ServerMessageLine(PQerrorMessage(connection_->pg)) : "out of memory");
        return;
    }
    step_ = Step::Connecting;
    stepSince_ = steadyMs_();
    pollConnecting();
}

void PostgresDestination::pollConnecting()
{
    // Each call takes the steps the socket allows now, and never waits for it.
    const PostgresPollingStatusType status = PQconnectPoll(connection_->pg);
    if (status == PGRES_POLLING_FAILED) {
        fail(ServerMessageLine(PQerrorMessage(connection_->pg)));
        return;
    }
    if (status != PGRES_POLLING_OK) {
        if (steadyMs_() - stepSince_ > ConnectMs)
            fail("no connection to the database within " + std::to_string(ConnectMs / 1000) + " s");
        return;
    }
    // Non-blocking mode has to be on before the first query; from then on a send may leave data
    // unsent, which pollResult() flushes.
    if (PQsetnonblocking(connection_->pg, 1) != 0 ||
        PQsendQueryParams(connection_->pg, VersionQuery, 0, nullptr, nullptr, nullptr, nullptr, 0) == 0) {
        fail(ServerMessageLine(PQerrorMessage(connection_->pg)));
        return;
    }
    // pollResult() tells a version from a batch's answer by the step, so the step is set and the
    // last answer cleared before it runs.
    step_ = Step::CheckingTable;
    stepSince_ = steadyMs_();
    resultOk_ = false;
    resultError_.clear();
    tableVersion_.clear();
    pollResult();
}

void PostgresDestination::send(const std::vector<DatabaseRow>& rows)
{
    // A batch given at another step is dropped without an outcome, so callers ask ready() first.
    if (step_ != Step::Ready)
        return;
    const std::string json = RowsAsJson(rows);
    const char* values[] = {json.c_str()};
    if (PQsendQueryParams(connection_->pg, InsertQuery, 1, nullptr, values, nullptr, nullptr, 0) == 0) {
        // The step is set although nothing was sent, so that fail() records an outcome for this
        // batch.
        step_ = Step::Sending;
        fail(ServerMessageLine(PQerrorMessage(connection_->pg)));
        return;
    }
    step_ = Step::Sending;
    stepSince_ = steadyMs_();
    resultOk_ = false;
    resultError_.clear();
    conflicts_.clear();
}

// Takes in what has arrived and returns while the answer is incomplete; resultOk_, resultError_
// and conflicts_ carry it over to the next poll.
void PostgresDestination::pollResult()
{
    PGconn* pg = connection_->pg;
    // What is left of the statement goes out as the socket takes it.
    if (PQflush(pg) < 0 || PQconsumeInput(pg) == 0) {
        fail(ServerMessageLine(PQerrorMessage(pg)));
        return;
    }
    // Runs until PQgetResult gives null, even after an error, because libpq accepts no new query
    // before the last one's results are all fetched.
    while (!PQisBusy(pg)) {
        PGresult* result = PQgetResult(pg);
        if (!result)
            break;
        if (PQresultStatus(result) == PGRES_TUPLES_OK) {
            resultOk_ = true;
            // The batch's answer always ends with a row whose record is NULL, so it has a row even
            // without conflicts. The other rows are the conflicting records: the query's join sees
            // the table as it was before the insert, so rows just inserted do not show up.
            for (int row = 0; row < PQntuples(result); ++row) {
                if (step_ == Step::CheckingTable)
                    tableVersion_ = PQgetvalue(result, row, 0);
                else if (!PQgetisnull(result, row, 1))
                    conflicts_.push_back(std::atoll(PQgetvalue(result, row, 1)));
            }
        } else {
            const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
            resultError_ = Advice(state ? state : "", ServerMessageLine(PQresultErrorMessage(result)));
        }
        PQclear(result);
        continue;
    }
    if (PQisBusy(pg))
        return;
    // The statement's results are all in.
    if (!resultError_.empty() || !resultOk_) {
        fail(resultError_.empty() ? "the database gave no answer" : resultError_);
        return;
    }
    if (step_ == Step::CheckingTable) {
        tableChecked(tableVersion_);
        return;
    }
    outcome_ = SendOutcome{true, std::move(conflicts_), {}};
    conflicts_.clear();
    step_ = Step::Ready;
    pauseMs_ = 0;
}

// A wrong version does not go through fail(), as trying again would not help: wrongSchema_ makes
// poll() return at once, and the Pause step lets why() keep showing the reason. A table without a
// version row is reported as "none".
void PostgresDestination::tableChecked(const std::string& version)
{
    if (version != std::to_string(SchemaVersion)) {
        wrongSchema_ = true;
        why_ = "the table qtx_readout is of schema version " +
               (version.empty() ? std::string("none") : version) + "; this program writes version " +
               std::to_string(SchemaVersion);
        connection_.reset();
        step_ = Step::Pause;
        return;
    }
    step_ = Step::Ready;
    pauseMs_ = 0;
    why_.clear();
}

} // namespace qtx
