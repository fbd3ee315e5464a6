// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "command.h"

#include "reader/operation_outcome.h"

#include <QString>

#include <vector>

namespace qtx::cli {

// The exit codes of a command that runs one reader operation; notDone and
// notPrinted, when given, say what else makes that command not done, and what
// standard output that cannot be written leaves.
std::vector<ExitCodeMeaning> ReaderOperationExitCodes(const QString& notDone = {},
                                                      const QString& notPrinted = {});

// A command that runs one reader operation: under the machine's reader lock,
// through the gate, its outcome the exit code. What went wrong is said on err
// with what to do; a reader that did not signal, in the command's own words.
class ReaderCommand : public Command {
public:
    int run(CommandContext& context) final;

protected:
    using Command::Command;

    // The operation, run once the gate has the reader.
    virtual OperationOutcome operate(CommandContext& context) = 0;
    // The line for a reader that did not signal; asked after the operation, so
    // that it can say what the operation found.
    virtual QString notDoneText() const = 0;
    // What the command does once the reader signalled; returns the exit code.
    virtual int afterDone(CommandContext& context);
};

} // namespace qtx::cli
