// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// A program that makes the core operations over whatever hidapi it is given: the
// system's, or the simulated desk preloaded in front of it. Prints what the
// window would have shown.
//
//   desk_probe connect      "reader" or "no reader"
//   desk_probe readout      one line "label time" a punch, then "shown" when the
//                           punch list would have been shown
//   desk_probe format N     formats card N; "formatted" when it was verified
//   desk_probe status       what the idle check finds, as the status line says it
#include "status_words.h"

#include "reader/connection.h"
#include "reader/reader_presence.h"
#include "reader/reader_connection.h"
#include "service/card_format.h"
#include "service/card_readout.h"
#include "system/clock.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace {

class PrintedList final : public qtx::PunchListUi {
public:
    int rowCount() const override { return rows_; }
    void setRowCount(int rows) override { rows_ = rows; }
    std::string cellText(int column, int row) const override
    {
        const auto it = cells_.find({column, row});
        return it == cells_.end() ? std::string() : it->second;
    }
    void setCellText(int column, int row, const std::string& text) override { cells_[{column, row}] = text; }
    void punchesRead() override { shown = true; }

    bool shown = false;

private:
    int rows_ = 1;
    std::map<std::pair<int, int>, std::string> cells_;
};

class NumberField final : public qtx::FormatCardUi {
public:
    explicit NumberField(std::string number) : text(std::move(number)) {}
    std::string cardNumberText() const override { return text; }
    void setCardNumberText(const std::string& t) override { text = t; }
    bool incrementChecked() const override { return true; }

    std::string text;
};

} // namespace

int main(int argc, char* argv[])
{
    const std::string command = argc > 1 ? argv[1] : "";
    qtx::ReaderConnection session;
    if (command == "connect" && argc == 2) {
        std::puts(qtx::ConnectReader(session) ? "reader" : "no reader");
        qtx::CloseReader(session);
        return 0;
    }
    if (command == "status" && argc == 2) {
        std::puts(StatusWords(qtx::LookForReader()));
        return 0;
    }
    if (command == "readout" && argc == 2) {
        PrintedList list;
        qtx::ReadCard(session, list);
        for (int row = 0; row + 1 < list.rowCount(); ++row)
            std::printf("%s %s\n", list.cellText(qtx::PunchLabelColumn, row).c_str(),
                        list.cellText(qtx::PunchTimeColumn, row).c_str());
        if (list.shown)
            std::puts("shown");
        return 0;
    }
    if (command == "format" && argc == 3) {
        NumberField field(argv[2]);
        qtx::FormatCard(session, field, qtx::SystemClock());
        if (field.text != argv[2])
            std::puts("formatted");
        return 0;
    }
    std::fputs("usage: desk_probe connect | readout | format N | status\n", stderr);
    return 2;
}
