// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/card_format.h"

#include "card/card_memory.h"
#include "card/cell_access.h"
#include "card/time_text.h"
#include "reader/reader_device.h"
#include "text/decimal_text.h"

#include <cstdint>

namespace qtx {

namespace {

// What a blank card holds in each cell.
std::string blankImageCell(int address, const std::string& cardNumberCell, const std::string& formatTimeCell)
{
    switch (address) {
    case FormatTimeCell:
        return formatTimeCell;
    case CardNumberCell:
        return cardNumberCell;
    case CardKindCell:
        return std::string(BlankCardKind);
    default:
        return std::string(EmptyCell);
    }
}

// Writes and reads back one cell after the other on the open reader; stops at the
// first cell that does not read back as written. Returns whether all cells did.
bool writeAndVerifyImage(ReaderConnection& connection, const std::string& cardNumberCell,
                         const std::string& formatTimeCell)
{
    for (int address = 0; address < CellCount; ++address) {
        if (!WriteCellVerified(connection, address, blankImageCell(address, cardNumberCell, formatTimeCell),
                               ReaderUse::HeldOpenByCaller))
            return false;
    }
    return true;
}

} // namespace

OperationOutcome FormatCard(ReaderConnection& connection, std::int32_t cardNumber, const Clock& clock)
{
    const std::string formatTimeCell = CardTimeDigits("00", MsToTimeText(CurrentTimeOfDayMs(clock)));

    if (!ConnectReader(connection))
        return OperationOutcome::NoReader;
    const bool formatted = writeAndVerifyImage(connection, CardNumberCellText(cardNumber), formatTimeCell);
    CloseReader(connection);

    if (formatted)
        SignalReader(connection);
    return formatted ? OperationOutcome::Done : OperationOutcome::NotDone;
}

std::int32_t CardNumberOfText(std::string_view text)
{
    return static_cast<std::int32_t>(DecimalValueOr(text, 0));
}

std::optional<std::string> NextCardNumber(std::string_view text)
{
    const long long current = DecimalValueOr(text, 0);
    if (current >= HighestCardNumber)
        return std::nullopt;
    return DecimalText(current + 1);
}

} // namespace qtx
