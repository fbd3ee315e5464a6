// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

// The windows' side of the operations, as plain objects: what the benchmarks give
// the operations in place of the main window and the punch list.
#include "service/card_format.h"
#include "service/card_readout.h"
#include "service/permanent_reader.h"
#include "system/regional_date.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// FCnum with Increment checked.
class NumberField final : public qtx::FormatCardUi {
public:
    std::string cardNumberText() const override { return text; }
    void setCardNumberText(const std::string& t) override { text = t; }
    bool incrementChecked() const override { return true; }

    std::string text = "12345";
};

class PunchList final : public qtx::PunchListUi {
public:
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    void setRowCount(int rows) override { rows_.resize(static_cast<std::size_t>(rows)); }
    std::string cellText(int column, int row) const override
    {
        return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    void setCellText(int column, int row, const std::string& text) override
    {
        rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    }
    void punchesRead() override { shown = true; }

    bool shown = false;

private:
    std::vector<std::array<std::string, 2>> rows_{1};
};

class PermanentReaderWindow final : public qtx::PermanentReaderUi {
public:
    std::string clockText() const override { return "10:20:05"; }
    qtx::RecordFormat chosenFormat() const override { return qtx::RecordFormat::EventCentre; }
    std::string readerFileName() const override { return fileName; }

    std::string fileName;
};

class FixedDate final : public qtx::DateSource {
public:
    std::string today() const override { return "13.12.2025"; }
};

// A started permanent reader with everything it needs.
struct PermanentReaderBench {
    qtx::ReaderConnection session;
    PermanentReaderWindow window;
    FixedDate date;
    const std::unique_ptr<qtx::FileAccess> files = qtx::MakeFileAccess();
    qtx::ResultFileWriter writer{*files, [] { return std::string("UTF-8"); }};
    // Synced like the program's, in the temporary folder.
    qtx::CardJournal journal{*files,
                             qtx::NewJournalPath(std::filesystem::temp_directory_path().string() + "/")};
    // The computer is not kept awake for a benchmark.
    qtx::PermanentReader reader{
        session, window,  date,
        writer,  journal, [](const std::string&) { return std::unique_ptr<qtx::AwakeHold>(); }};

    explicit PermanentReaderBench(std::string resultFile = {})
    {
        window.fileName = std::move(resultFile);
        reader.startOrStop();
    }
    // The lines still waiting are the benchmark's, not an operator's: the journal goes.
    ~PermanentReaderBench() { reader.discardPendingLines(); }
};

} // namespace bench
