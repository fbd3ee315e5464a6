// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "card/card_memory.h"
#include "reader/operation_outcome.h"
#include "reader/reader_connection.h"

#include <string>

namespace qtx {

// The punch list grid of Form1: two columns (label, time), rows counted from 0.
// Cells of rows beyond the row count need not keep or lose their text; the list
// operations below never rely on either.
class PunchGrid {
public:
    virtual ~PunchGrid() = default;

    virtual int rowCount() const = 0;
    virtual void setRowCount(int rows) = 0;
    virtual std::string cellText(int column, int row) const = 0;
    virtual void setCellText(int column, int row, const std::string& text) = 0;
};

// What Read Card needs from the punch list window: its grid, and where it tells
// that the punches are read.
class PunchListUi : public PunchGrid {
public:
    // Every punch of the card is in the grid, for a window to show.
    virtual void punchesRead() {}
};

inline constexpr int PunchLabelColumn = 0;
inline constexpr int PunchTimeColumn = 1;
inline constexpr int PunchListColumns = 2;

// Empties every cell of every row, then leaves one row: the empty list.
void EmptyPunchList(PunchGrid& grid);

// Fills the trailing empty row with one punch and adds a new empty row after it.
void AddPunchRow(PunchGrid& grid, const std::string& label, const std::string& time);

// The label of a unit code: "Finish", "Start", or the code in decimal.
std::string PunchLabel(int code);

// Reads the punches of the card on the reader into the list, which is emptied
// first. A complete readout makes the reader signal and reports the punches
// read; a failed one keeps the rows read so far and reports nothing.
OperationOutcome ReadCard(ReaderConnection& session, PunchListUi& ui);

// What cells 03 and 04 tell of the card on the reader.
struct CardIdentity {
    bool known = false; // both cells were read
    int number = 0;
    CardKind kind = CardKind::Punches;
};

// Reads the card's number and kind (cells 03 and 04), then, as ReadCard does, the
// punches of a card that carries them. A setup or command card holds no punches:
// the reader does not signal, and the outcome is NotDone with the card known.
OperationOutcome ReadNumberedCard(ReaderConnection& session, PunchListUi& ui, CardIdentity& card);

// The list as clipboard text: one line per punch, label TAB time CR LF, without
// the trailing empty row. An empty list gives the empty text.
std::string PunchListClipboardText(const PunchGrid& grid);

} // namespace qtx
