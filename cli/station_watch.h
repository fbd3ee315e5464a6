// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "command.h"

#include "gate/gated_operations.h"
#include "reader/reader_status.h"

#include <chrono>
#include <optional>

namespace qtx::cli {

// What keeps an unattended station from reading cards, said on err as it
// happens, so that a log shows it: the reader gone, one that cannot be opened
// (with the advice status gives), and another program that holds the reader
// (who, and for how long). Each change is said once, and so is the reader's
// return; a hold that lasts is said again every minute. The station keeps trying
// throughout.
class StationWatch {
public:
    StationWatch(CommandContext& context, PermanentReaderRun& run);
    ~StationWatch();
    StationWatch(const StationWatch&) = delete;
    StationWatch& operator=(const StationWatch&) = delete;

    // How often a hold that lasts is said again.
    static constexpr std::chrono::seconds HeldReminder{60};

private:
    void readerLooked(ReaderStatus status);
    void busyElsewhere(bool busy);
    QString holderText() const;

    CommandContext& context_;
    PermanentReaderRun& run_;
    // What was last said of the reader: Ready is nothing said, or its return.
    ReaderStatus said_ = ReaderStatus::Ready;
    std::optional<std::chrono::steady_clock::time_point> heldSince_;
    std::chrono::steady_clock::time_point heldSaid_;
};

} // namespace qtx::cli
