#pragma once

#include "reader/reader_session.h"

namespace qtx {

// Who asked for a cell access. The hidden Read and Write buttons open the reader
// for their one access and close it again; every other caller has opened the
// reader already and keeps it open.
enum class Sender { SimpleReadButton, SimpleWriteButton, Caller };

// Reads the cell addressed by session.CellToRead into session.ValueRead (eight
// hex digits, fewer after a short reply, empty when the read failed). An empty
// reply is tried once more over a freshly opened reader.
void SimpleReadClick(ReaderSession& session, Sender sender);

// Writes session.ValueToWrite to the cell addressed by session.CellToWrite. The
// outcome is only known by reading the cell back.
void SimpleWriteClick(ReaderSession& session, Sender sender);

} // namespace qtx
