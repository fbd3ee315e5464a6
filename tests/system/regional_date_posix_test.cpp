// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/regional_date.h"

#include "row_name.h"

#include <gtest/gtest.h>

using qtx::RegionalShortDate;

namespace {

// Checks the POSIX short date by formatting one fixed day, 5 December 2026, under a table of
// locale names and comparing the exact text. The single-digit day shows whether a locale pads it,
// and the table also covers separators, field order and the width of the year. Today's date is
// checked only for being present, because its text depends on the day and the user's locale.
std::tm FifthOfDecember()
{
    // The weekday stays 0 from the initialisation, as none of the expected texts contains one.
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 11;
    day.tm_mday = 5;
    return day;
}

struct LocaleDateCase {
    const char* name;
    const char* locale;
    const char* text;
};

class RegionalShortDateOf : public ::testing::TestWithParam<LocaleDateCase> {};

// The dates the user guide's table shows: the locale's short date, in digits
// where it would name the month.
TEST_P(RegionalShortDateOf, IsDigitsInTheLocalesOrder)
{
    EXPECT_EQ(RegionalShortDate(GetParam().locale).textOf(FifthOfDecember()), GetParam().text);
}

// Only the C row and the unknown name expect 12/05/26, so a known locale that wrongly fell back to
// C would fail its row. The two Swedish rows show that the country counts as well as the language:
// dashes with the year first for Sweden, dots with the day first for Finland. Czech alone leaves
// the day unpadded, and nb_NO without a codeset must match nb_NO.UTF-8.
INSTANTIATE_TEST_SUITE_P(Locales, RegionalShortDateOf,
                         ::testing::Values(LocaleDateCase{"C", "C.UTF-8", "12/05/26"},
                                           LocaleDateCase{"UnknownFallsBackToC", "no_SUCH.locale",
                                                          "12/05/26"},
                                           LocaleDateCase{"German", "de_DE.UTF-8", "05.12.2026"},
                                           LocaleDateCase{"SwissGerman", "de_CH.UTF-8", "05.12.2026"},
                                           LocaleDateCase{"French", "fr_FR.UTF-8", "05/12/2026"},
                                           LocaleDateCase{"Swedish", "sv_SE.UTF-8", "2026-12-05"},
                                           LocaleDateCase{"SwedishInFinland", "sv_FI.UTF-8", "05.12.2026"},
                                           LocaleDateCase{"Bokmal", "nb_NO.UTF-8", "05.12.2026"},
                                           LocaleDateCase{"Nynorsk", "nn_NO.UTF-8", "05.12.2026"},
                                           LocaleDateCase{"Finnish", "fi_FI.UTF-8", "05.12.2026"},
                                           LocaleDateCase{"Czech", "cs_CZ.UTF-8", "5.12.2026"},
                                           LocaleDateCase{"Danish", "da_DK.UTF-8", "05-12-2026"},
                                           LocaleDateCase{"Estonian", "et_EE.UTF-8", "05.12.2026"},
                                           LocaleDateCase{"Hungarian", "hu_HU.UTF-8", "2026-12-05"},
                                           LocaleDateCase{"Polish", "pl_PL.UTF-8", "05.12.2026"},
                                           LocaleDateCase{"LegacyCodeset", "nb_NO", "05.12.2026"}),
                         RowName());

TEST(RegionalShortDate, TodayIsADate)
{
    EXPECT_FALSE(RegionalShortDate().today().empty());
}

} // namespace
