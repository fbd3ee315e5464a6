// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/card_readout.h"

#include "card/card_memory.h"
#include "card/cell_access.h"
#include "reader/connection.h"
#include "text/decimal_text.h"

namespace qtx {

namespace {

bool readCell(ReaderConnection& session, int address)
{
    return ReadCellChecked(session, address, 1, ReaderUse::HeldOpenByCaller);
}

// Lists the punch cells 05 up to LastPunchCell. Addresses past the card's last
// cell are asked for like any other; the reader leaves them unanswered, which
// fails the readout. Returns whether every cell could be read.
bool readPunchCells(ReaderConnection& session, PunchGrid& grid, int lastPunchCell)
{
    for (int address = FirstPunchCell; address <= lastPunchCell; ++address) {
        if (!readCell(session, address))
            return false;
        const int code = PunchCode(session.ValueRead);
        if (code == NoPunchCode)
            continue;
        AddPunchRow(grid, PunchLabel(code), PunchTimeText(session.ValueRead));
    }
    return true;
}

} // namespace

void EmptyPunchList(PunchGrid& grid)
{
    // Cleared before shrinking, so that no old punch can come back when rows are added.
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < PunchListColumns; ++column)
            grid.setCellText(column, row, {});
    grid.setRowCount(1);
}

void AddPunchRow(PunchGrid& grid, const std::string& label, const std::string& time)
{
    const int row = grid.rowCount() - 1;
    grid.setCellText(PunchLabelColumn, row, label);
    grid.setCellText(PunchTimeColumn, row, time);
    grid.setRowCount(row + 2);
}

std::string PunchLabel(int code)
{
    if (code == FinishCode)
        return "Finish";
    if (code == StartCode)
        return "Start";
    return DecimalText(code);
}

OperationOutcome ReadCard(ReaderConnection& session, PunchListUi& ui)
{
    EmptyPunchList(ui);
    if (!ConnectReader(session))
        return OperationOutcome::NoReader;

    const bool complete =
        readCell(session, CardKindCell) && readPunchCells(session, ui, LastPunchCellOf(session.ValueRead));
    if (complete) {
        SignalReader(session);
        ui.punchesRead();
    }
    CloseReader(session);
    return complete ? OperationOutcome::Done : OperationOutcome::NotDone;
}

OperationOutcome ReadNumberedCard(ReaderConnection& session, PunchListUi& ui, CardIdentity& card)
{
    card = {};
    EmptyPunchList(ui);
    if (!ConnectReader(session))
        return OperationOutcome::NoReader;

    if (readCell(session, CardNumberCell)) {
        card.number = DecodeCardNumber(session.ValueRead);
        card.known = readCell(session, CardKindCell);
        if (card.known)
            card.kind = CardKindOf(session.ValueRead);
    }
    const bool complete = card.known && card.kind == CardKind::Punches &&
                          readPunchCells(session, ui, LastPunchCellOf(session.ValueRead));
    if (complete) {
        SignalReader(session);
        ui.punchesRead();
    }
    CloseReader(session);
    return complete ? OperationOutcome::Done : OperationOutcome::NotDone;
}

std::string PunchListClipboardText(const PunchGrid& grid)
{
    std::string text;
    for (int row = 0; row < grid.rowCount() - 1; ++row) {
        text += grid.cellText(PunchLabelColumn, row);
        text += '\t';
        text += grid.cellText(PunchTimeColumn, row);
        text += "\r\n";
    }
    return text;
}

} // namespace qtx
