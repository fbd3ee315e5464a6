// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "command.h"

#include <QStringList>
#include <QTextStream>

#include <memory>

namespace qtx::cli {

// qtx-basic-cli's arguments (the program's name first) read and checked, before
// anything touches a file or the reader: either the command named first, ready to
// run, or the exit code of --help, --version or a usage error, whose text is out.
struct CheckedCommandLine {
    std::unique_ptr<Command> command;
    int exitCode = 0;
};
CheckedCommandLine CheckCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

// Checks the arguments and runs the command with context. Returns the exit code.
int RunCommandLine(const QStringList& arguments, CommandContext& context);

} // namespace qtx::cli
