// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "command.h"

#include "reader/operation_outcome.h"

#include <QString>

#include <functional>
#include <optional>

namespace qtx::cli {

// Runs operation as one reader operation under the machine's reader lock and
// turns its outcome into the exit code, saying on err what went wrong and what
// to do. notDone is the line for a reader that did not signal.
int RunReaderOperation(CommandContext& context, const std::function<OperationOutcome()>& operation,
                       const QString& notDone);
// The same, for an operation whose not-done line depends on what it found.
int RunReaderOperation(CommandContext& context, const std::function<OperationOutcome()>& operation,
                       const std::function<QString()>& notDone);

// Says on err why the machine's reader lock cannot be used, when it cannot: once,
// as a command starts with the reader.
void SayWhenReaderLockIsUnusable(CommandContext& context);

// The line for a reader that another program kept past the wait.
QString ReaderBusyText();

// The line for a reader that is missing or cannot be opened, from the connection's
// last look at it.
QString NoReaderText(ReaderStatus status);

// A whole number from 0 to highest, digits only as the window's fields take it.
std::optional<int> NumberInRange(const QString& text, int highest);

} // namespace qtx::cli
