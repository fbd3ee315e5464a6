// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "command.h"

#include "system/permanent_reading_owner.h"

#include <QString>

#include <memory>

namespace qtx::cli {

// Takes permanent reading on the machine for a permanent reader into file; none,
// after one line on err naming the reader that runs, when another program has it.
std::unique_ptr<PermanentReadingOwner> ClaimPermanentReading(CommandContext& context, const QString& file);

// False, after one line on err saying why, when the program has no data folder
// for the journal of the cards it signals: no home and no $XDG_DATA_HOME.
bool HasDataFolderForJournal(CommandContext& context);

// One line on out naming the permanent reader that runs, when one does, or why
// who reads permanently cannot be established: said as it goes, after whatever
// the command printed.
class RunningPermanentReaderNote {
public:
    explicit RunningPermanentReaderNote(CommandContext& context) : context_(context) {}
    ~RunningPermanentReaderNote();
    RunningPermanentReaderNote(const RunningPermanentReaderNote&) = delete;
    RunningPermanentReaderNote& operator=(const RunningPermanentReaderNote&) = delete;

private:
    CommandContext& context_;
};

} // namespace qtx::cli
