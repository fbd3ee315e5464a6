// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "command.h"

#include "reader/reader_status.h"

#include <QString>

#include <optional>

namespace qtx::cli {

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
