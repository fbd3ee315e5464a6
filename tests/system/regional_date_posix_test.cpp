// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/regional_date.h"

#include <gtest/gtest.h>

using qtx::RegionalShortDate;

TEST(RegionalShortDate, UsesTheShortDateOfTheLocale)
{
    std::tm day{};
    day.tm_year = 2025 - 1900;
    day.tm_mon = 11;
    day.tm_mday = 13;
    EXPECT_EQ(RegionalShortDate("C").textOf(day), "12/13/25");
    EXPECT_EQ(RegionalShortDate("no_SUCH.locale").textOf(day), "12/13/25"); // falls back to C
    EXPECT_FALSE(RegionalShortDate().today().empty());
}
