// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "service/journal.h"
#include "service/result_file.h"
#include "system/clock.h"
#include "system/file_access.h"
#include "system/keep_awake.h"
#include "system/reader_lock.h"
#include "system/regional_date.h"

#include <functional>
#include <string>

namespace qtx {

// What a front end hands its reader connection and operations from the system: the
// running system's (SystemServices), or a test's own.
struct FrontendServices {
    // Lets the front end's events run while an operation waits for the reader.
    std::function<void()> letEventsRun;
    FileAccess& files;
    const DateSource& dates;
    // The code page of the result file.
    ResultFileWriter::CodesetSource codePage;
    const Clock& clock;
    // Where each signalled card's lines are kept until they are in a file.
    CardJournal& journal;
    // The program's data folder, ending in a separator (system/data_folder.h).
    std::string dataFolder;
    // The machine's reader lock; none in a test that has the desk to itself.
    ReaderLock* readerLock;
    // Keeps the computer awake while the permanent reader runs.
    KeepAwake keepAwake;
};

} // namespace qtx
