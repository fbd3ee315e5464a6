// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/reader_connection.h"

#include <cstdint>
#include <string>

namespace qtx {

// Sends one framed command to the open reader and returns the reply as text, or
// the empty text when there is no reader, no reply within the timeout or a read
// error. Neither opens nor closes the reader, and lets no events run.
std::string ExchangeFrame(ReaderConnection& connection, const std::uint8_t* payload, int payloadLength,
                          int timeoutMs);

// An exchange's reply, and whether the reader was there to take the command: false
// with no reader open, a report it did not take, or a read that failed; true when
// it took the command and only the reply is missing (no card answers).
struct Exchanged {
    std::string reply;
    bool readerReached = false;
};
Exchanged ExchangeFrameReporting(ReaderConnection& connection, const std::uint8_t* payload, int payloadLength,
                                 int timeoutMs);

} // namespace qtx
