#pragma once

#include "reader/reader_session.h"

#include <cstdint>

namespace qtx {

inline constexpr std::uint16_t ReaderVendorId = 0x2047;
inline constexpr std::uint16_t ReaderProductId = 0x0301;

// Closes any reader still held, then opens the first HID device with the reader's
// IDs. Returns whether a reader is now open in session.Device.
bool ConnectReader(ReaderSession& session);

// Closes the reader when one is open; Device is none afterwards.
void CloseReader(ReaderSession& session);

// Opens the reader, sends the signal report and closes it again.
void SignalReader(ReaderSession& session);

} // namespace qtx
