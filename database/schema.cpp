// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "database/schema.h"

#include "database/postgres_destination.h"
#include "database/server_message.h"
#include "qtx_readout_sql.h"

#include <libpq-fe.h>

#include <memory>

namespace qtx {

// Sets up the readout table in one blocking run: connect, execute the built-in SQL script, then
// read back the version and compare it with the one PostgresDestination writes. The result is
// empty when the version matches and otherwise a message for the user. The smart pointers free the
// results before the connection they came from, as they are destroyed in reverse order.
const char* SchemaSql()
{
    return QtxReadoutSql;
}

std::string InitDatabase(const std::string& conninfo, bool& wrongVersion)
{
    // Cleared first, so that a failed connection or script is not taken for a version mismatch.
    wrongVersion = false;
    const char* keywords[] = {"fallback_application_name", "dbname", nullptr};
    const char* values[] = {"qtx-basic database init", conninfo.c_str(), nullptr};
    const std::unique_ptr<PGconn, void (*)(PGconn*)> pg(PQconnectdbParams(keywords, values, 1), PQfinish);
    if (!pg || PQstatus(pg.get()) != CONNECTION_OK)
        return pg ? ServerMessageLine(PQerrorMessage(pg.get())) : std::string("out of memory");
    // The file is the program's own; nothing from outside goes into it.
    const std::unique_ptr<PGresult, void (*)(PGresult*)> made(PQexec(pg.get(), SchemaSql()), PQclear);
    // PQexec returns the last result only, so the script has to end with a command that returns no
    // rows.
    if (PQresultStatus(made.get()) != PGRES_COMMAND_OK)
        return ServerMessageLine(PQresultErrorMessage(made.get()));
    const std::unique_ptr<PGresult, void (*)(PGresult*)> version(
        PQexecParams(pg.get(), "SELECT version FROM qtx_schema_version", 0, nullptr, nullptr, nullptr,
                     nullptr, 0),
        PQclear);
    if (PQresultStatus(version.get()) != PGRES_TUPLES_OK)
        return ServerMessageLine(PQresultErrorMessage(version.get()));
    // Exactly one row counts as a version; none or several are reported as "none".
    const std::string found = PQntuples(version.get()) == 1 ? PQgetvalue(version.get(), 0, 0) : "";
    if (found != std::to_string(PostgresDestination::SchemaVersion)) {
        wrongVersion = true;
        return "the table qtx_readout there is of schema version " +
               (found.empty() ? std::string("none") : found) + "; this program writes version " +
               std::to_string(PostgresDestination::SchemaVersion);
    }
    return {};
}

} // namespace qtx
