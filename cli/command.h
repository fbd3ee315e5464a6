// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "exit_codes.h"

#include "frontend/frontend_services.h"
#include "gate/operation_gate.h"
#include "reader/reader_connection.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QTextStream>

#include <functional>
#include <utility>
#include <vector>

namespace qtx::cli {

// What a command runs with: the system's services, the reader connection and the
// gate its operations go through, and the two streams (data to out, errors to err, one line each).
struct CommandContext {
    const FrontendServices& services;
    ReaderConnection& connection;
    OperationGate& gate;
    QTextStream& out;
    QTextStream& err;
    // Whether out is a terminal, where a count may overwrite itself.
    bool outIsTerminal = false;
    // Set by the program: called until it returns true, the end of a long run.
    std::function<bool()> endRequested = [] { return false; };
    // Set by a long run: called at once when the program is asked to end. On
    // Windows a closed console ends the process soon after.
    std::function<void()> whenEnding = {};
};

// What a command does with the lines of ended copies, before it runs.
enum class EndedCopyLines {
    Recover, // writes them to their files (or recovery files), and says so on err
    Tell,    // says on err how many wait, for which file, and leaves them
    Show,    // leaves them; the command shows them in its own output
};

// One exit code of a command and what it means for that command.
struct ExitCodeMeaning {
    ExitCode code;
    QString meaning;
};

// One positional argument of a command, as its help shows it.
struct PositionalArgument {
    QString name;
    QString description;
    // How the usage line writes it; the name when empty.
    QString syntax = {};
};

// What a command is, apart from its run: its name, the line the program's help
// gives it, its positional arguments and options, and the codes it can end with,
// in order, for its help.
struct CommandDefinition {
    QString name;
    QString description;
    std::vector<PositionalArgument> arguments = {};
    QList<QCommandLineOption> options = {};
    std::vector<ExitCodeMeaning> exitCodes = {};
    // What the command does with the lines that ended copies left in their
    // journals: only a command that writes result files writes them.
    EndedCopyLines endedCopyLines = EndedCopyLines::Tell;
};

// One command of qtx-basic-cli: its definition, given by its constructor, and its
// run. check() refuses bad arguments before anything reaches the reader.
class Command {
public:
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    const QString& name() const { return definition_.name; }
    const QString& description() const { return definition_.description; }
    const std::vector<ExitCodeMeaning>& exitCodes() const { return definition_.exitCodes; }
    EndedCopyLines endedCopyLines() const { return definition_.endedCopyLines; }
    // Adds the command's positional arguments and options to parser.
    void addArgumentsTo(QCommandLineParser& parser) const;

    // The usage error in one line, empty when the arguments are fine.
    virtual QString check(const QCommandLineParser& parser) = 0;
    // Runs the checked command; returns its exit code.
    virtual int run(CommandContext& context) = 0;
    // Whether a message that out or err cannot take at once is left out and
    // counted rather than waited for, from before the command runs: a long run
    // whose files hold what it prints.
    virtual bool leavesOutUnreadOutput() const { return false; }
    // What is said when standard output could not be written, why being what the
    // system said; asked after the run.
    virtual QString notPrintedText(const QString& why) const;

protected:
    explicit Command(CommandDefinition definition) : definition_(std::move(definition)) {}

private:
    CommandDefinition definition_;
};

} // namespace qtx::cli
