// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "command.h"

#include "system/permanent_reading_owner.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace qtx::cli {

// Says a refusal on err when it is new, and again once a minute while it lasts,
// so that a log shows it without filling up.
class RefusalReminder {
public:
    static constexpr std::chrono::seconds Interval{60};

    // Whether text is to be said at now; then it counts as said.
    bool due(const QString& text, std::chrono::steady_clock::time_point now);
    bool saidAny() const { return saidAt_.has_value(); }

private:
    QString said_;
    std::optional<std::chrono::steady_clock::time_point> saidAt_;
};

// Takes permanent reading on the machine for a permanent reader into file; none,
// after one line on err naming the reader that runs or why ownership cannot be
// established, when it cannot be had. The station (QTX_STATION set) does not
// give up: it tries again every RetryInterval until it has it or is asked to end,
// saying why once a minute.
std::unique_ptr<PermanentReadingOwner> ClaimPermanentReading(CommandContext& context, const QString& file);
inline constexpr std::chrono::seconds RetryInterval{5};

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
