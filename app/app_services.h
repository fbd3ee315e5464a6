#pragma once

#include "service/result_file.h"
#include "system/clock.h"
#include "system/regional_date.h"

#include <functional>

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
};
