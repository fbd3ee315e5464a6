// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "reader/reader_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qtx;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds the whole report for a payload, from the frame with its checksum to the bytes sent.
ReaderReport reportFor(const Bytes& payload)
{
    return ReaderReportFor(ReaderFrame::forPayload(payload.data(), static_cast<int>(payload.size())));
}

// The report starts as all zeros, so comparing with it also demands zeros in every byte after
// head. A head longer than the report would be copied past its end.
ReaderReport expectedReport(const Bytes& head)
{
    ReaderReport report{};
    std::copy(head.begin(), head.end(), report.begin());
    return report;
}

} // namespace

TEST(FrameChecksum, SumsPayloadWithTheSignedCarryCase)
{
    // The special case looks at the running sum and not at two neighbouring bytes: 02 + 7E makes
    // 80, and the next 80 then gives FF. Elsewhere the carry is dropped, as in 02 + 03 + C7 + FF =
    // 1CB, which gives CB. An empty payload sums to 0.
    const struct {
        Bytes payload;
        std::uint8_t sum;
    } cases[] = {
        {{0x01, 0x04}, 0x05},
        {{0x02, 0x04, 0x02, 0x02, 0x00, 0x00}, 0x0A},
        {{0x03, 0x01}, 0x04},
        {{0x02, 0x03, 0xC7, 0xFF, 0x00, 0x00}, 0xCB},
        {{0x02, 0x7E, 0x80, 0x00, 0x00, 0x00}, 0xFF}, // 80 + 80 gives FF, not 00
        {{0x80, 0x80}, 0xFF},
        {{0x81, 0x80}, 0x01}, // any other wrap is plain modulo 256
        {{0xFF, 0x01}, 0x00},
        {{}, 0x00},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameChecksum(c.payload.data(), static_cast<int>(c.payload.size())), c.sum)
            << "payload of " << c.payload.size() << " bytes, first "
            << (c.payload.empty() ? 0 : c.payload[0]);
}

TEST(ReaderReport, FramesReadAndWriteCommands)
{
    // After 3F comes the payload length plus 3, for FD, the checksum and FE: 2 + 3 = 05 for a
    // read, 6 + 3 = 09 for a write.
    EXPECT_EQ(reportFor({0x01, 0x04}), expectedReport({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE}));
    EXPECT_EQ(reportFor({0x02, 0x04, 0x02, 0x02, 0x00, 0x00}),
              expectedReport({0x3F, 0x09, 0xFD, 0x02, 0x04, 0x02, 0x02, 0x00, 0x00, 0x0A, 0xFE}));
    EXPECT_EQ(reportFor({0x02, 0x7E, 0x80, 0x00, 0x00, 0x00}),
              expectedReport({0x3F, 0x09, 0xFD, 0x02, 0x7E, 0x80, 0x00, 0x00, 0x00, 0xFF, 0xFE}));
}

TEST(ReaderReport, SignalReportIsTheFramedSignalCommand)
{
    // SignalReport is a fixed constant, so it is compared both with the framing code and with its
    // bytes written out; a change to only one of them shows here.
    EXPECT_EQ(reportFor({0x03, 0x01}), SignalReport);
    EXPECT_EQ(SignalReport, expectedReport({0x3F, 0x05, 0xFD, 0x03, 0x01, 0x04, 0xFE}));
}

TEST(ReaderReport, LongPayloadIsCutAtTheReportEnd)
{
    // The payload starts at index 3, which leaves room for 61 of the 70 bytes in a report of 64.
    const Bytes payload(70, 0x01);
    const ReaderReport report = reportFor(payload);
    EXPECT_EQ(report[1], static_cast<std::uint8_t>(70 + 3)); // the computed length, not the copied one
    EXPECT_EQ(report[2], 0xFD);
    EXPECT_EQ(report[63], 0x01); // payload fills the report; checksum and end byte fall off
}

TEST(ReaderFrame, SerialisesWithTerminator)
{
    const Bytes payload{0x01, 0x04};
    const ReaderFrame frame = ReaderFrame::forPayload(payload.data(), 2);
    // The frame's own length counts a closing 00 as well: 1 + 2 + 1 + 1 + 1 = 6, one more than the
    // length byte in the report.
    EXPECT_EQ(frame.frameLength, 6);
    EXPECT_EQ(frame.serialise(), (Bytes{0xFD, 0x01, 0x04, 0x05, 0xFE, 0x00}));
}

TEST(ReplyText, RendersDeliveredBytesFromIndexTwo)
{
    std::uint8_t report[64] = {};
    report[2] = 0xFD;
    report[3] = 0x01;
    report[4] = 0x0A;
    EXPECT_EQ(ReplyText(report, 5), "FD 01 0A ");
    // The first two bytes are not rendered, so two or fewer delivered bytes give empty text. So
    // does -1, the failure result of a read.
    for (int delivered : {-1, 0, 1, 2})
        EXPECT_EQ(ReplyText(report, delivered), "") << delivered;

    report[2] = 0xAB;
    EXPECT_EQ(ReplyText(report, 3), "AB "); // never sign-extended

    const std::uint8_t zeros[64] = {};
    const std::string all = ReplyText(zeros, 64);
    // 64 - 2 = 62 bytes at three characters each, the trailing space included, make 186.
    EXPECT_EQ(all.size(), 186u);
    for (std::size_t i = 0; i < all.size(); i += 3)
        ASSERT_EQ(all.substr(i, 3), "00 ");
}
