// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "text/decimal_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace qtx;
using Kind = WholeNumber::Kind;

// One text and what it parses to; value counts only when kind is Number.
struct WholeNumberRow {
    const char* name;
    std::string text;
    Kind kind;
    int value;
};

class ParseWholeNumberTest : public ::testing::TestWithParam<WholeNumberRow> {};

TEST_P(ParseWholeNumberTest, TellsNotANumberFromTooBig)
{
    const WholeNumberRow& row = GetParam();
    const WholeNumber number = ParseWholeNumber(row.text);
    EXPECT_EQ(number.kind, row.kind);
    if (row.kind == Kind::Number) {
        EXPECT_EQ(number.value, row.value);
    }
    // The fallback -99 is the value of no row, so a result of -99 can only be the fallback.
    // NotANumber and TooBig both lead to it.
    EXPECT_EQ(DecimalValueOr(row.text, -99), row.kind == Kind::Number ? row.value : -99);
}

// A single sign may stand in front, and the rest must be digits, at least one. The limits are
// those of a 32-bit int, each tried with its neighbour outside. The smallest value is written as a
// subtraction because C++ has no negative literals and 2147483648 alone does not fit an int. In
// the last row the letter outweighs the length: text with a foreign character is NotANumber even
// when its digits alone would be too big.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParseWholeNumberTest,
    ::testing::Values(WholeNumberRow{"PlusThenMinus", "+-5", Kind::NotANumber, 0},
                      WholeNumberRow{"MinusAlone", "-", Kind::NotANumber, 0},
                      WholeNumberRow{"PlusAlone", "+", Kind::NotANumber, 0},
                      WholeNumberRow{"Empty", "", Kind::NotANumber, 0},
                      WholeNumberRow{"Plus", "+7", Kind::Number, 7},
                      WholeNumberRow{"Minus", "-5", Kind::Number, -5},
                      WholeNumberRow{"LeadingSpace", " 7", Kind::NotANumber, 0},
                      WholeNumberRow{"TrailingLetter", "12a", Kind::NotANumber, 0},
                      WholeNumberRow{"HexDigit", "0A", Kind::NotANumber, 0},
                      WholeNumberRow{"LeadingZeros", "007", Kind::Number, 7},
                      WholeNumberRow{"Largest", "2147483647", Kind::Number, 2147483647},
                      WholeNumberRow{"OnePastLargest", "2147483648", Kind::TooBig, 0},
                      WholeNumberRow{"Smallest", "-2147483648", Kind::Number, -2147483647 - 1},
                      WholeNumberRow{"OnePastSmallest", "-2147483649", Kind::TooBig, 0},
                      WholeNumberRow{"TooLongThenALetter", "99999999999x", Kind::NotANumber, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecimalText, DecimalValueOrFallsBackOnAnythingButADecimalNumber)
{
    // Leading zeros are skipped and do not mean octal. A number past the int range gives the
    // fallback and is neither wrapped nor cut to the limit.
    EXPECT_EQ(DecimalValueOr("007", 0), 7);
    EXPECT_EQ(DecimalValueOr("", 1), 1);
    EXPECT_EQ(DecimalValueOr("12a", 1), 1);
    EXPECT_EQ(DecimalValueOr("-5", 0), -5);
    EXPECT_EQ(DecimalValueOr("2147483648", 0), 0);
    EXPECT_EQ(DecimalValueOr("01", 0), 1);
    EXPECT_EQ(DecimalValueOr("0A", 0), 0);
}
