// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/digit_date.h"

#include "row_name.h"

#include <gtest/gtest.h>

namespace {

// Checks how a locale's date format is turned into one made of digits only. Each row gives a
// strftime format or a Windows picture; the test picks the matching converter, writes one fixed
// day with the form it got and compares the text. A row with empty text expects no form at all, as
// for formats that are digits already or have no day.
struct DigitDateCase {
    const char* name;
    const char* format;
    bool picture;     // a Windows short-date picture, else a strftime format
    const char* text; // of 5 December 2026; empty: the format is kept
};

std::tm FifthOfDecember()
{
    // tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026; weekday 6 is
    // Saturday.
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 11;
    day.tm_mday = 5;
    day.tm_wday = 6;
    return day;
}

class DigitDate : public ::testing::TestWithParam<DigitDateCase> {};

TEST_P(DigitDate, NamesBecomeDigitsInTheLocalesOrder)
{
    const DigitDateCase& c = GetParam();
    const auto form = c.picture ? qtx::DigitFormOfPicture(c.format) : qtx::DigitFormOfStrftime(c.format);
    // Without a form there is nothing to write, so the row ends before the dereference below.
    if (*c.text == '\0') {
        EXPECT_FALSE(form.has_value());
        return;
    }
    ASSERT_TRUE(form.has_value());
    EXPECT_EQ(qtx::DigitDateText(*form, FifthOfDecember()), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DigitDate,
    ::testing::Values(DigitDateCase{"BokmalMonthName", "%d. %b %Y", false, "05.12.2026"},
                      DigitDateCase{"FullMonthNameYearFirst", "%Y %B %-d", false, "2026.12.05"},
                      DigitDateCase{"WeekdayDropped", "%a %m/%d/%y", false, "12/05/26"},
                      DigitDateCase{"NoMarkBetweenFields", "%e %b %Y", false, "05.12.2026"},
                      DigitDateCase{"DigitsAlreadyKept", "%d.%m.%Y", false, ""},
                      DigitDateCase{"ShortFormKept", "%D", false, ""},
                      DigitDateCase{"NoDayIsNoDate", "%b %Y", false, ""},
                      DigitDateCase{"PictureMonthName", "dd-MMM-yy", true, "05-12-26"},
                      DigitDateCase{"PictureQuotedTextAndWeekday", "dddd', 'd'. 'MMMM yyyy", true,
                                    "05.12.2026"},
                      DigitDateCase{"PictureDigitsKept", "yyyy-MM-dd", true, ""}),
    RowName());

} // namespace
