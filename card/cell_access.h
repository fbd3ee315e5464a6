// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/reader_connection.h"

#include <cstddef>
#include <string>

namespace qtx {

// Who asked for a cell access. The hidden Read and Write buttons open the reader
// for their one access and close it again; every other caller has opened the
// reader already and keeps it open.
enum class Sender { SimpleReadButton, SimpleWriteButton, Caller };

// Reads the cell addressed by connection.CellToRead into connection.ValueRead (eight
// hex digits, fewer after a short reply, empty when the read failed). An empty
// reply is tried once more over a freshly opened reader.
void ReadCell(ReaderConnection& connection, Sender sender);

// Writes connection.ValueToWrite to the cell addressed by connection.CellToWrite. The
// outcome is only known by reading the cell back.
void WriteCell(ReaderConnection& connection, Sender sender);

// How the helpers below reach the reader: opening it for each access and closing
// it again (as the Read and Write buttons do), or over the one the caller holds open.
enum class ReaderUse { OpenForEachAccess, HeldOpenByCaller };

// Writes value to the cell at address and reads the cell back, through the four
// registers and WriteCell/ReadCell. True when it reads back as
// written (connection.ValueToWrite, padded to eight digits); a failed read differs.
bool WriteCellVerified(ReaderConnection& connection, int address, const std::string& value, ReaderUse use);

// Reads the cell at address into connection.ValueRead through CellToRead and
// ReadCell. True when at least digitsNeeded hex digits came back.
bool ReadCellChecked(ReaderConnection& connection, int address, std::size_t digitsNeeded, ReaderUse use);

// How a read of a cell ended: the reader answered it; the reader took the command
// but gave no answer (no card on it); or the reader could not be reached (not
// listed, not openable, a report it did not take, a failed read).
enum class CellReadEnd { Answered, Unanswered, ReaderUnreachable };

// As ReadCellChecked with no digits needed, telling how the read ended.
CellReadEnd ReadCellReporting(ReaderConnection& connection, int address, ReaderUse use);

} // namespace qtx
