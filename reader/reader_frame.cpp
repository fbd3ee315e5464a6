// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "reader/reader_frame.h"

#include "text/hex_text.h"

#include <algorithm>

namespace qtx {

std::uint8_t FrameChecksum(const std::uint8_t* payload, int payloadLength)
{
    std::uint8_t sum = 0;
    for (int i = 0; i < payloadLength; ++i) {
        const int t = static_cast<std::int8_t>(sum) + static_cast<std::int8_t>(payload[i]);
        // The signed sum t lies between -256 and 254, and division truncates toward zero, so t /
        // 256 is 0 except at -256, where it is -1: 0x80 + 0x80 gives 0 - 1 = 0xFF.
        sum = static_cast<std::uint8_t>((t & 0xFF) + t / 256);
    }
    return sum;
}

ReaderFrame ReaderFrame::forPayload(const std::uint8_t* payload, int payloadLength)
{
    ReaderFrame frame;
    // The frame only borrows the payload, which must outlive every serialise call.
    frame.payload = payload;
    frame.payloadLength = payloadLength;
    frame.checksum = FrameChecksum(payload, payloadLength);
    frame.frameLength = payloadLength + 4;
    return frame;
}

std::vector<std::uint8_t> ReaderFrame::serialise() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(frameLength));
    bytes.push_back(startByte);
    bytes.insert(bytes.end(), payload, payload + payloadLength);
    bytes.push_back(checksum);
    bytes.push_back(endByte);
    bytes.push_back(terminator);
    return bytes;
}

ReaderReport ReaderReportFor(const ReaderFrame& frame)
{
    ReaderReport report{};
    report[0] = ReportId;
    // Counts start byte, checksum and end byte but not the terminator: the payload 03 01 gives 5.
    report[1] = static_cast<std::uint8_t>(frame.payloadLength + 3);
    const std::vector<std::uint8_t> bytes = frame.serialise();
    // 62 is the room left after the two header bytes; payloads of up to 59 bytes fit with their
    // end byte.
    const std::size_t copied = std::min<std::size_t>(static_cast<std::size_t>(frame.payloadLength) + 3, 62);
    std::copy_n(bytes.begin(), copied, report.begin() + 2);
    return report;
}

std::string ReplyText(const std::uint8_t* report, int delivered)
{
    std::string text;
    // Covers a timeout (0) and a read error (-1) too, and keeps the size below from going
    // negative.
    if (delivered <= 2)
        return text;
    text.reserve(static_cast<std::size_t>(delivered - 2) * 3);
    for (int i = 2; i < delivered; ++i) {
        text += HexByte(report[i]);
        text += ' ';
    }
    return text;
}

} // namespace qtx
