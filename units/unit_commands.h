#pragma once

#include "reader/reader_session.h"

namespace qtx {

// Each writes its command word into cell 04 of the card on the reader, reads it
// back, and makes the reader signal when it reads back as written. The write,
// the read and the signal each open and close the reader by themselves.
void ActiveOnClick(ReaderSession& session);
void ActiveOffClick(ReaderSession& session);
void BatCheckClick(ReaderSession& session);

} // namespace qtx
