// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "service/database_queue.h"

#include <functional>
#include <memory>
#include <string>

namespace qtx {

// The station's rows into PostgreSQL through libpq, without ever blocking the
// caller: the host name is looked up on a thread of its own, then libpq's
// non-blocking calls connect, check the table's version and insert each batch
// in one statement with its notifications, one step at every poll. A
// connection that fails or ends is tried again after a pause that doubles,
// up to 30 s.
class PostgresDestination final : public RowDestination {
public:
    using SteadyMs = std::function<long long()>;
    // conninfo as CheckConnectionText took it.
    PostgresDestination(std::string conninfo, SteadyMs steadyMs);
    ~PostgresDestination() override;

    void poll() override;
    bool ready() const override;
    void send(const std::vector<DatabaseRow>& rows) override;
    std::optional<SendOutcome> takeOutcome() override;
    std::string why() const override;
    bool wrongSchema() const override { return wrongSchema_; }

    // The version of the table this program writes.
    static constexpr int SchemaVersion = 1;
    static constexpr long long LongestPauseMs = 30000;
    // Connecting, or a batch without an answer, for longer than this fails.
    static constexpr long long ConnectMs = 10000;
    static constexpr long long AnswerMs = 60000;

private:
    enum class Step { Pause, LookingUp, Connecting, CheckingTable, Ready, Sending };
    struct Lookup;

    void startConnecting(const std::string& address);
    void pollConnecting();
    void pollResult();
    void fail(const std::string& why);
    void tableChecked(const std::string& version);

    std::string conninfo_;
    std::string hostToLookUp_;
    SteadyMs steadyMs_;
    Step step_ = Step::Pause;
    long long stepSince_ = 0;
    long long pauseUntil_ = 0;
    long long pauseMs_ = 0;
    struct Connection;
    std::unique_ptr<Connection> connection_;
    std::shared_ptr<Lookup> lookup_;
    std::string why_;
    bool wrongSchema_ = false;
    std::optional<SendOutcome> outcome_;
    // The answer taken in so far.
    std::vector<long long> conflicts_;
    std::string resultError_;
    bool resultOk_ = false;
    std::string tableVersion_;
};

// The rows as one parameter of the insert: a JSON array of their columns.
std::string RowsAsJson(const std::vector<DatabaseRow>& rows);

} // namespace qtx
