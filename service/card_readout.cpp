// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/card_readout.h"

#include "card/cell_access.h"
#include "reader/reader_device.h"

namespace qtx {

namespace {

bool readCell(ReaderConnection& connection, int address)
{
    return ReadCellChecked(connection, address, 1, ReaderUse::HeldOpenByCaller);
}

// Lists the punch cells 05 up to LastPunchCell. Addresses past the card's last
// cell are asked for like any other; the reader leaves them unanswered, which
// fails the readout. Returns whether every cell could be read.
bool readPunchCells(ReaderConnection& connection, std::vector<Punch>& punches, int lastPunchCell)
{
    for (int address = FirstPunchCell; address <= lastPunchCell; ++address) {
        if (!readCell(connection, address))
            return false;
        const int code = PunchCode(connection.ValueRead);
        if (code != NoPunchCode)
            punches.push_back({code, PunchTimeText(connection.ValueRead)});
    }
    return true;
}

// Signals a complete readout and closes the reader, whatever the outcome.
void endReadout(ReaderConnection& connection, CardReadout& readout, bool complete)
{
    if (complete)
        SignalReader(connection);
    CloseReader(connection);
    readout.outcome = complete ? OperationOutcome::Done : OperationOutcome::NotDone;
}

} // namespace

CardReadout ReadCard(ReaderConnection& connection)
{
    CardReadout readout;
    if (!ConnectReader(connection)) {
        readout.outcome = OperationOutcome::NoReader;
        return readout;
    }
    const bool complete = readCell(connection, CardKindCell) &&
                          readPunchCells(connection, readout.punches, LastPunchCellOf(connection.ValueRead));
    endReadout(connection, readout, complete);
    return readout;
}

CardReadout ReadNumberedCard(ReaderConnection& connection)
{
    CardReadout readout;
    if (!ConnectReader(connection)) {
        readout.outcome = OperationOutcome::NoReader;
        return readout;
    }
    CardIdentity& card = readout.card;
    if (readCell(connection, CardNumberCell)) {
        card.number = DecodeCardNumber(connection.ValueRead);
        card.known = readCell(connection, CardKindCell);
        if (card.known)
            card.kind = CardKindOf(connection.ValueRead);
    }
    const bool complete = card.known && card.kind == CardKind::Punches &&
                          readPunchCells(connection, readout.punches, LastPunchCellOf(connection.ValueRead));
    endReadout(connection, readout, complete);
    return readout;
}

PunchRow PunchRowOf(const Punch& punch)
{
    return {PunchCodeText(punch.code, PunchListNames), punch.time};
}

std::string PunchListClipboardText(const std::vector<PunchRow>& rows)
{
    std::string text;
    for (const PunchRow& row : rows) {
        text += row.label;
        text += '\t';
        text += row.time;
        text += "\r\n";
    }
    return text;
}

} // namespace qtx
