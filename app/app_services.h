#pragma once

#include "service/journal.h"
#include "service/result_file.h"
#include "system/clock.h"
#include "system/regional_date.h"

#include <functional>
#include <string>

// What the main window takes from the system, built once in main.cpp so that the
// tests can hand in their own.
struct AppServices {
    // Lets the window's events run while an operation waits for the reader.
    std::function<void()> letEventsRun;
    qtx::FileAccess& files;
    const qtx::DateSource& dates;
    // The code page of the result file.
    qtx::ResultFileWriter::CodesetSource codePage;
    const qtx::Clock& clock;
    // Where each signalled card's lines are kept until they are in a file.
    qtx::CardJournal& journal;
    // The program's data folder, ending in a separator (system/data_folder.h).
    std::string dataFolder;
};
