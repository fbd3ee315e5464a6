// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "simulated_desk.h"

#include "service/card_format.h"
#include "service/card_readout.h"
#include "settable_clock.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// FCnum and FCinc of the main window.
class FakeFormatUi final : public qtx::FormatCardUi {
public:
    std::string cardNumberText() const override { return text; }
    void setCardNumberText(const std::string& t) override
    {
        text = t;
        ++textChanges;
    }
    bool incrementChecked() const override { return increment; }

    std::string text = "0";
    bool increment = false;
    int textChanges = 0;
};

// Form1 and its grid. Like the toolkit's string grid, cells keep their text when
// the row count shrinks below them and show it again when it grows, so a list
// that was not cleared before shrinking would bring old punches back. Touching a
// cell outside the rows fails the test.
class FakePunchList final : public qtx::PunchListUi {
public:
    int rowCount() const override { return rows_; }
    void setRowCount(int rows) override
    {
        EXPECT_GE(rows, 1);
        rows_ = rows;
    }
    std::string cellText(int column, int row) const override
    {
        checkCell(column, row);
        const auto it = cells_.find({column, row});
        return it == cells_.end() ? std::string() : it->second;
    }
    void setCellText(int column, int row, const std::string& text) override
    {
        checkCell(column, row);
        cells_[{column, row}] = text;
    }
    void punchesRead() override { ++shown; }

    // Fills the grid as a readout would have left it.
    void fill(const std::vector<std::pair<std::string, std::string>>& punches)
    {
        rows_ = static_cast<int>(punches.size()) + 1;
        for (int row = 0; row < rows_ - 1; ++row) {
            cells_[{0, row}] = punches[static_cast<std::size_t>(row)].first;
            cells_[{1, row}] = punches[static_cast<std::size_t>(row)].second;
        }
    }

    // Every row as label and time, the trailing one included.
    std::vector<std::pair<std::string, std::string>> rows() const
    {
        std::vector<std::pair<std::string, std::string>> all;
        for (int row = 0; row < rows_; ++row)
            all.emplace_back(cellText(0, row), cellText(1, row));
        return all;
    }

    int shown = 0;

private:
    void checkCell(int column, int row) const
    {
        EXPECT_TRUE(column >= 0 && column < 2 && row >= 0 && row < rows_)
            << "cell " << column << "," << row << " outside " << rows_ << " rows";
    }

    int rows_ = 1;
    std::map<std::pair<int, int>, std::string> cells_;
};

using PunchRows = std::vector<std::pair<std::string, std::string>>;

// Command byte and address byte of every report sent to the desk, in order; the
// signal shows as {0x03, 0x01}.
inline std::vector<std::pair<int, int>> CommandsSent()
{
    std::vector<std::pair<int, int>> sent;
    for (const desk::Report& report : desk::SimulatedDesk::instance().writtenReports())
        sent.emplace_back(report.at(3), report.at(4));
    return sent;
}

inline constexpr std::pair<int, int> SignalSent{0x03, 0x01};

// The exchanges of a format: write, then read back, each cell in turn.
inline std::vector<std::pair<int, int>> FormatCommands(int lastCell = 0x7F)
{
    std::vector<std::pair<int, int>> sent;
    for (int address = 0; address <= lastCell; ++address) {
        sent.emplace_back(0x02, address);
        sent.emplace_back(0x01, address);
    }
    return sent;
}
