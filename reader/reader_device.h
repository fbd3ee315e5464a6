// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/reader_connection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qtx {

// The reader as a device: its IDs, finding it, opening and closing it on a
// connection, and its signal.

inline constexpr std::uint16_t ReaderVendorId = 0x2047;
inline constexpr std::uint16_t ReaderProductId = 0x0301;

// The path of the first HID device listed with the reader's IDs, in the order
// hidapi lists them; nothing when none is. Only the reader's IDs are asked for:
// to list every device, hidapi on Windows opens each one and asks it for its
// strings, and one slow device would hold up every poll.
std::optional<std::string> FirstReaderPath();

// Closes any reader still held, then opens the first HID device with the reader's
// IDs. Returns whether a reader is now open in connection.Device.
bool ConnectReader(ReaderConnection& connection);

// Closes the reader when one is open; Device is none afterwards.
void CloseReader(ReaderConnection& connection);

// Opens the reader, sends the signal report and closes it again. False when the
// reader could not be opened or did not take the report: it did not signal.
bool SignalReader(ReaderConnection& connection);

} // namespace qtx
