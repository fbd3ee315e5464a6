// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "exit_codes.h"

#include "frontend/frontend_services.h"
#include "gate/operation_gate.h"
#include "reader/reader_connection.h"

#include <QCommandLineParser>
#include <QString>
#include <QTextStream>

#include <functional>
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

// One exit code of a command and what it means for that command.
struct ExitCodeMeaning {
    ExitCode code;
    QString meaning;
};

// One command of qtx-basic-cli: its name, its arguments and options, and its run.
// check() refuses bad arguments before anything reaches the reader.
class Command {
public:
    virtual ~Command() = default;

    virtual QString name() const = 0;
    virtual QString description() const = 0;
    // Adds the command's positional arguments and options.
    virtual void addArguments(QCommandLineParser& parser) const = 0;
    // The usage error in one line, empty when the arguments are fine.
    virtual QString check(const QCommandLineParser& parser) = 0;
    // Runs the checked command; returns its exit code.
    virtual int run(CommandContext& context) = 0;
    // The codes run() and check() can end with, in order, for the command's help;
    // by default those of one reader operation.
    virtual std::vector<ExitCodeMeaning> exitCodes() const;
};

} // namespace qtx::cli
