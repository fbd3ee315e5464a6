// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

// What the benchmarks give the operations in place of the system and the window.
#include "service/permanent_reader.h"
#include "system/regional_date.h"

#include <filesystem>
#include <memory>
#include <string>

namespace qtx::bench {

class FixedDate final : public DateSource {
public:
    std::string today() const override { return "13.12.2025"; }
};

// A started permanent reader with everything it needs.
struct PermanentReaderBench {
    ReaderConnection connection;
    // The events go nowhere.
    PermanentReaderEvents events;
    FixedDate date;
    const std::unique_ptr<FileAccess> files = MakeFileAccess();
    ResultFileWriter writer{*files, [] { return std::string("UTF-8"); }};
    // Synced like the program's, in the temporary folder.
    CardJournal journal{*files, NewJournalPath(std::filesystem::temp_directory_path().string() + "/")};
    // The computer is not kept awake for a benchmark.
    PermanentReader reader{connection,
                           events,
                           [] { return std::string("10:20:05"); },
                           date,
                           writer,
                           journal,
                           [](const std::string&) { return std::unique_ptr<AwakeHold>(); }};

    explicit PermanentReaderBench(std::string resultFile = {})
    {
        reader.choose(std::move(resultFile), RecordFormat::EventCentre);
        reader.startOrStop();
    }
    // The lines still waiting are the benchmark's, not an operator's: the journal goes.
    ~PermanentReaderBench() { reader.discardPendingLines(); }
};

} // namespace qtx::bench
