// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qtx {

inline constexpr std::size_t ReportSize = 64;
inline constexpr std::uint8_t ReportId = 0x3F;
inline constexpr std::uint8_t FrameStart = 0xFD;
inline constexpr std::uint8_t FrameEnd = 0xFE;

inline constexpr std::uint8_t ReadCellCommand = 0x01;
inline constexpr std::uint8_t WriteCellCommand = 0x02;
inline constexpr std::uint8_t SignalCommand = 0x03;

inline constexpr int ReadReplyTimeoutMs = 50;
inline constexpr int WriteReplyTimeoutMs = 100;

using ReaderReport = std::array<std::uint8_t, ReportSize>;

// Sum of the payload bytes modulo 256, except that 0x80 + 0x80 gives 0xFF: the
// reader computes each step on signed bytes and folds the carry of -128 + -128
// back in, and it rejects frames that are summed any other way.
std::uint8_t FrameChecksum(const std::uint8_t* payload, int payloadLength);

// One command as it travels to the reader: FD, payload, checksum, FE, 00.
struct ReaderFrame {
    std::uint8_t startByte = FrameStart;
    const std::uint8_t* payload = nullptr;
    int payloadLength = 0;
    std::uint8_t checksum = 0;
    std::uint8_t endByte = FrameEnd;
    std::uint8_t terminator = 0x00;
    std::int32_t frameLength = 4;

    static ReaderFrame forPayload(const std::uint8_t* payload, int payloadLength);
    std::vector<std::uint8_t> serialise() const;
};

// The 64-byte output report that carries a frame: 3F, payload length + 3, then the
// frame without its terminator (at most 62 bytes of it), zero-filled.
ReaderReport ReaderReportFor(const ReaderFrame& frame);

// The signal command 03 01, framed by the rules above.
inline constexpr ReaderReport SignalReport = {ReportId, 0x05, FrameStart, SignalCommand,
                                              0x01,     0x04, FrameEnd};

// Bytes 2 .. delivered-1 of an input report as "HH " pairs, upper-case.
std::string ReplyText(const std::uint8_t* report, int delivered);

} // namespace qtx
