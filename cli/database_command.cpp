// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "commands.h"
#include "exit_codes.h"

#include "database/connection_text.h"
#include "database/postgres_destination.h"
#include "database/schema.h"

#include <QCoreApplication>

namespace qtx::cli {

namespace {

// For the event's administrator: makes the table every station writes into.
class DatabaseCommand : public Command {
public:
    // The exit code texts have to keep step with what run() returns: 0 with the table ready, 1
    // when it could not be made, 2 for another schema version. The refusals of check() share the
    // 2.
    DatabaseCommand()
        : Command({
              .name = QStringLiteral("database"),
              .description = QCoreApplication::translate(
                  "cli", "database init CONNINFO: makes the table qtx_readout that the stations write into, "
                         "for the event's administrator; what is there already stays."),
              .arguments = {{QStringLiteral("init"), QCoreApplication::translate("cli", "What to do: init.")},
                            {QStringLiteral("CONNINFO"),
                             QCoreApplication::translate("cli", "The database: a libpq connection string or "
                                                                "URI, without a password.")}},
              .exitCodes =
                  {
                      {Done, QCoreApplication::translate("cli", "the table is there, of this version")},
                      {NotDone, QCoreApplication::translate("cli", "the database could not be reached or "
                                                                   "refused the table")},
                      {UsageError, QCoreApplication::translate(
                                       "cli", "usage error, a connection string that cannot be read or holds "
                                              "a password, or a table of another schema version")},
                  },
          })
    {}
    // Gives the text of the refusal, or an empty one when the arguments will do. It also fills
    // conninfo_, which run() uses, so it has to come before run().
    QString check(const QCommandLineParser& parser) override
    {
        const QStringList arguments = parser.positionalArguments();
        // The count is tested first, as first() may not be called on an empty list. Any word but
        // init is refused as well, so "database drop X" gets this text, and so does "database
        // init" without a string.
        if (arguments.size() != 2 || arguments.first() != QStringLiteral("init"))
            return QCoreApplication::translate("cli", "database takes init and a connection string.");
        conninfo_ = arguments.at(1).toStdString();
        const ConnectionText checked = CheckConnectionText(conninfo_);
        // The refusal is empty for a string that can be used, so this one return serves both
        // outcomes.
        return QString::fromStdString(checked.refusal);
    }
    int run(CommandContext& context) override
    {
        // InitDatabase() sets this through the reference. It tells apart failures that all come
        // back as text, and it is looked at only when there is one.
        bool wrongVersion = false;
        const std::string failed = InitDatabase(conninfo_, wrongVersion);
        if (!failed.empty()) {
            context.err << QCoreApplication::translate("cli", "The table could not be made: %1")
                               .arg(QString::fromStdString(failed))
                        << Qt::endl;
            // A script can so tell a table of another schema version, 2, from a database that was
            // out of reach or refused, 1.
            return wrongVersion ? UsageError : NotDone;
        }
        context.out << QCoreApplication::translate("cli",
                                                   "The table qtx_readout is ready (schema version %1).")
                           .arg(PostgresDestination::SchemaVersion)
                    << Qt::endl;
        return Done;
    }

private:
    std::string conninfo_;
};

} // namespace

std::unique_ptr<Command> MakeDatabaseCommand()
{
    return std::make_unique<DatabaseCommand>();
}

} // namespace qtx::cli
