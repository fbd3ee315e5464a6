// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "card/card_memory.h"

#include <gtest/gtest.h>

using namespace qtx;

// Checks how a card's cells, given as hex text, turn into numbers, punches and card kinds, with
// plain function calls on tables of values and no state between tests. A card number is two
// base-200 digits, the low one first: 12345 is 61 * 200 + 145, so 91 then 3D. Numbers outside 0 to
// 39999 wrap round, 40000 to 0 and -1 to 39999.
TEST(CardNumber, EncodesAsTwoBase200Digits)
{
    const struct {
        std::int32_t n;
        const char* cell;
        int decoded;
    } cases[] = {
        {0, "00000000", 0},     {1, "01000000", 1},         {199, "C7000000", 199},
        {200, "00010000", 200}, {12345, "913D0000", 12345}, {39999, "C7C70000", 39999},
        {40000, "00000000", 0}, {40001, "01000000", 1},     {-1, "C7C70000", 39999},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CardNumberCellText(c.n), c.cell) << c.n;
        EXPECT_EQ(DecodeCardNumber(c.cell), c.decoded) << c.n;
    }
}

TEST(CardNumber, DecodesBytesAsTheyAre)
{
    // Decoding accepts bytes that encoding never makes: C8 is 200 in the low digit, and FFFF gives
    // 255 + 255 * 200. The last two bytes do not count, as ABCD shows.
    EXPECT_EQ(DecodeCardNumber("C8000000"), 200);
    EXPECT_EQ(DecodeCardNumber("00010000"), 200);
    EXPECT_EQ(DecodeCardNumber("FFFF0000"), 51255);
    EXPECT_EQ(DecodeCardNumber("2206ABCD"), 1234);
    EXPECT_EQ(DecodeCardNumber("22"), 34); // a short text: missing digits count 0
}

TEST(PunchRecord, CodeAndTimeComeFromTheCellText)
{
    const struct {
        const char* cell;
        int code;
        const char* time;
    } cases[] = {
        {"1F133000", 31, "13:30:00"},
        {"F1080000", StartCode, "08:00:00"},
        {"F0174534", FinishCode, "17:45:34"},
        {"F3101010", ClearCode, "10:10:10"},
        {"1F1A0512", 31, "1A:05:12"},
        {"00000000", NoPunchCode, "00:00:00"},
        {"1F09", 31, "09::"},
    };
    // The time is cut from the text, not computed: 1A stays as it is, and a short cell leaves gaps
    // between the colons.
    for (const auto& c : cases) {
        EXPECT_EQ(PunchCode(c.cell), c.code) << c.cell;
        EXPECT_EQ(PunchTimeText(c.cell), c.time) << c.cell;
    }
}

TEST(CardKind, LastPunchCellIsByteZeroOfCell04)
{
    EXPECT_EQ(LastPunchCellOf(BlankCardKind), 5);
    EXPECT_EQ(LastPunchCellOf(BatteryCheckWord), 5);
    EXPECT_LT(LastPunchCellOf(SetupCardWord), FirstPunchCell);
    EXPECT_LT(LastPunchCellOf(SwitchOnWord), FirstPunchCell);
    EXPECT_LT(LastPunchCellOf(SwitchOffWord), FirstPunchCell);
    EXPECT_EQ(LastPunchCellOf("FF000000"), 255);
}
