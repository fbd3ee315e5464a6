#pragma once

#include "command.h"

#include <QStringList>

namespace qtx::cli {

// Runs qtx-basic-cli with arguments (the program's name first): --help and
// --version, or the command named first, whose arguments are checked before
// anything reaches the reader. Returns the exit code.
int RunCommandLine(const QStringList& arguments, CommandContext& context);

} // namespace qtx::cli
