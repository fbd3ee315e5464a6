// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "card/cell_access.h"

#include "card/card_memory.h"
#include "reader/exchange.h"
#include "reader/reader_device.h"
#include "reader/reader_frame.h"
#include "text/decimal_text.h"
#include "text/hex_text.h"

#include <cstdint>
#include <string>

namespace qtx {

namespace {

void padLeft(std::string& text, std::size_t width)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
}

void padRight(std::string& text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), '0');
}

std::uint8_t byteAt(const std::string& text, std::size_t position)
{
    return static_cast<std::uint8_t>(HexByteAt(text, position));
}

// Reply byte 1 echoes the read command when the reader answered the read. Its
// hex pair (positions 4-5 of the reply text) is taken as a decimal number, the
// rule the reply check has always followed; of all hex pairs only "01" reads as
// 1, so it comes to the same as checking for the byte 01, ReadCellCommand.
bool answersRead(const std::string& reply)
{
    return DecimalValueOr(Copy(reply, 4, 2), 0) == ReadCellCommand;
}

std::string cellValueOf(const std::string& reply)
{
    std::string value;
    for (std::size_t position : {10, 13, 16, 19})
        value += Copy(reply, position, 2);
    return value;
}

CellReadEnd readCellReporting(ReaderConnection& connection, Sender sender)
{
    if (sender == Sender::SimpleReadButton && !ConnectReader(connection)) {
        connection.ValueRead.clear();
        return CellReadEnd::ReaderUnreachable;
    }
    padLeft(connection.CellToRead, 2);
    const std::uint8_t payload[] = {ReadCellCommand, byteAt(connection.CellToRead, 1)};

    Exchanged exchanged = ExchangeFrameReporting(connection, payload, sizeof payload, ReadReplyTimeoutMs);
    if (exchanged.reply.empty()) {
        // Reopening also drops a reply that came too late and would otherwise be
        // taken for the answer to the next command.
        if (!ConnectReader(connection)) {
            connection.ValueRead.clear();
            return CellReadEnd::ReaderUnreachable;
        }
        exchanged = ExchangeFrameReporting(connection, payload, sizeof payload, ReadReplyTimeoutMs);
    }

    connection.ValueRead.clear();
    const bool answered = answersRead(exchanged.reply);
    if (answered) {
        connection.ValueRead = cellValueOf(exchanged.reply);
        connection.letEventsRun();
    }
    if (sender == Sender::SimpleReadButton)
        CloseReader(connection);
    return answered                  ? CellReadEnd::Answered
           : exchanged.readerReached ? CellReadEnd::Unanswered
                                     : CellReadEnd::ReaderUnreachable;
}

} // namespace

void ReadCell(ReaderConnection& connection, Sender sender)
{
    readCellReporting(connection, sender);
}

void WriteCell(ReaderConnection& connection, Sender sender)
{
    if (sender == Sender::SimpleWriteButton && !ConnectReader(connection))
        return;
    padLeft(connection.CellToWrite, 2);
    padRight(connection.ValueToWrite, 8);
    const std::string& value = connection.ValueToWrite;
    const std::uint8_t payload[] = {WriteCellCommand, byteAt(connection.CellToWrite, 1),
                                    byteAt(value, 1), byteAt(value, 3),
                                    byteAt(value, 5), byteAt(value, 7)};

    ExchangeFrame(connection, payload, sizeof payload, WriteReplyTimeoutMs);
    connection.letEventsRun();
    if (sender == Sender::SimpleWriteButton)
        CloseReader(connection);
}

bool WriteCellVerified(ReaderConnection& connection, int address, const std::string& value, ReaderUse use)
{
    const bool ownAccess = use == ReaderUse::OpenForEachAccess;
    connection.CellToWrite = CellAddressText(address);
    connection.ValueToWrite = value;
    WriteCell(connection, ownAccess ? Sender::SimpleWriteButton : Sender::Caller);
    connection.CellToRead = CellAddressText(address);
    ReadCell(connection, ownAccess ? Sender::SimpleReadButton : Sender::Caller);
    return connection.ValueRead == connection.ValueToWrite;
}

bool ReadCellChecked(ReaderConnection& connection, int address, std::size_t digitsNeeded, ReaderUse use)
{
    ReadCellReporting(connection, address, use);
    return connection.ValueRead.size() >= digitsNeeded;
}

CellReadEnd ReadCellReporting(ReaderConnection& connection, int address, ReaderUse use)
{
    connection.CellToRead = CellAddressText(address);
    return readCellReporting(connection,
                             use == ReaderUse::OpenForEachAccess ? Sender::SimpleReadButton : Sender::Caller);
}

} // namespace qtx
