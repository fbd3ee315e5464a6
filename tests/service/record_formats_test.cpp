// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/record_formats.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace qtx;

namespace {

// Threads one line through the builders: the header comes first, then each cell is added to the
// line returned so far, so punches keep the order of the list.
std::string ReadoutOf(int card, std::initializer_list<const char*> cells)
{
    std::string line = BeginReadoutLine("13.12.2025", "10:20:05", card);
    for (const char* cell : cells)
        line = AddPunchCell(line, cell);
    return line;
}

} // namespace

TEST(RecordFormats, WorkedExampleInBothFormats)
{
    // The first two hex digits of a cell are the code and the other six the time: 1F100512 gives
    // 31 and 10:05:12. F1 becomes S and F0 becomes F.
    const std::string readout = ReadoutOf(1234, {"F1100000", "1F100512", "20100947", "F0101530"});
    EXPECT_EQ(readout, "13.12.2025;10:20:05;1234;S;10:00:00;31;10:05:12;32;10:09:47;F;10:15:30");
    EXPECT_EQ(QTXecLine(readout),
              "QTX;13.12.2025;10:20:05;1234;S;10:00:00;31;10:05:12;32;10:09:47;F;10:15:30");
    // The last two fields are the punch's index, counted from 0, and the number of punches.
    EXPECT_EQ(SIreaderLines(readout), (std::vector<std::string>{
                                          "1;1234;2;STA;RDO;1;13.12.2025;10:00:00;0;4",
                                          "1;1234;31;CN;RDO;1;13.12.2025;10:05:12;1;4",
                                          "1;1234;32;CN;RDO;1;13.12.2025;10:09:47;2;4",
                                          "1;1234;6;FIN;RDO;1;13.12.2025;10:15:30;3;4",
                                      }));
}

TEST(RecordFormats, CardWithoutPunchesGivesOnlyTheEventCentreLine)
{
    // Code 00 drops a cell even when its time digits are set, as in 00123456.
    const std::string readout = ReadoutOf(7, {"00000000", "00123456"});
    EXPECT_EQ(QTXecLine(readout), "QTX;13.12.2025;10:20:05;7");
    EXPECT_TRUE(SIreaderLines(readout).empty());
}

TEST(RecordFormats, CellsWithoutCodeTakeNoIndex)
{
    // Two of the five cells have code 00, so the indexes run from 0 to 2 of 3. The start stays
    // last although its time is the earliest: nothing is sorted.
    const std::string readout = ReadoutOf(200, {"00000000", "1F100512", "00100600", "F3101530", "F1080000"});
    EXPECT_EQ(readout, "13.12.2025;10:20:05;200;31;10:05:12;243;10:15:30;S;08:00:00");
    EXPECT_EQ(SIreaderLines(readout), (std::vector<std::string>{
                                          "1;200;31;CN;RDO;1;13.12.2025;10:05:12;0;3",
                                          "1;200;243;CN;RDO;1;13.12.2025;10:15:30;1;3",
                                          "1;200;2;STA;RDO;1;13.12.2025;08:00:00;2;3",
                                      }));
}

TEST(RecordFormats, PunchTimesAreCopiedDigitForDigit)
{
    // Only the code is converted from hex; the time digits are not checked for range.
    EXPECT_EQ(ReadoutOf(1, {"1F1A0512", "01FFFFFF"}), "13.12.2025;10:20:05;1;31;1A:05:12;1;FF:FF:FF");
}

TEST(RecordFormats, SIreaderLinesSplitAtEverySeparator)
{
    // Pairs of code and time follow the first three fields. "d;c;5;;" splits into five fields, so
    // its two empty ones still make a punch.
    const struct {
        const char* name;
        std::string readout;
        std::vector<std::string> lines;
    } cases[] = {
        {"an odd last field is no punch", "d;c;5;31;10:00:00;F", {"1;5;31;CN;RDO;1;d;10:00:00;0;1"}},
        {"fields are not trimmed", "d d; c ;5; S ;10:00:00", {"1;5; S ;CN;RDO;1;d d;10:00:00;0;1"}},
        {"codes compare case-sensitively",
         "d;c;5;s;1;f;2",
         {"1;5;s;CN;RDO;1;d;1;0;2", "1;5;f;CN;RDO;1;d;2;1;2"}},
        {"empty fields count", "d;c;5;;", {"1;5;;CN;RDO;1;d;;0;1"}},
        {"fewer than three fields", "d;c", {}},
        {"no separator at all", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SIreaderLines(c.readout), c.lines) << c.name;
}
