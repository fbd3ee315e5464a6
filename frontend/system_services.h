// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "frontend/frontend_services.h"

#include "service/journal.h"
#include "service/recovery.h"
#include "service/waiting_lines.h"
#include "system/clock.h"
#include "system/file_access.h"
#include "system/reader_lock.h"
#include "system/regional_date.h"
#include "system/running_mark.h"

#include <memory>
#include <string>

namespace qtx {

// The running system's services, the one place a program builds them: its clock,
// its files, the user's regional date and code page, its journal in the data
// folder, the machine's reader lock, keeping the computer awake, the mark that
// tells an installer the program runs, and one pass of the Qt event loop for an
// operation that waits. Building them makes the machine's reader lock file;
// nothing else is written until the front end asks.
class SystemServices {
public:
    SystemServices();
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    const FrontendServices& services() const { return *services_; }

    // The step a front end takes once it is about to use the reader, before this
    // copy reads a card: the lines of copies that ended without writing them go
    // to their files first. Makes the data folder. Cards among them whose signal
    // never came are signalled without a second line when presented again.
    JournalRecovery recoverLinesOfEndedCopies() const;
    // The lines those copies left, looked at and left as they are.
    std::vector<WaitingLines> linesOfEndedCopies() const;

private:
    RunningMark running_;
    SystemClock clock_;
    std::unique_ptr<FileAccess> files_;
    std::unique_ptr<ReaderLock> readerLock_;
    RegionalShortDate dates_;
    std::string dataFolder_;
    std::unique_ptr<CardJournal> journal_;
    std::unique_ptr<FrontendServices> services_;
};

} // namespace qtx
