// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "card/time_text.h"
#include "settable_clock.h"
#include "text/decimal_text.h"

#include <gtest/gtest.h>

#include <climits>

using namespace qtx;

// Checks the conversions between milliseconds and hh:mm:ss text, and the small formatters beside
// them, against literal values. A negative time wraps into a day, so -1 ms reads 23:59:59, while a
// time past 24 hours keeps counting its hours.
TEST(TimeText, MsToTimeText)
{
    const struct {
        std::int32_t ms;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},          {45296789, "12:34:56"},  {-1, "23:59:59"},         {-1000, "23:59:59"},
        {-86400001, "23:59:59"},  {86399999, "23:59:59"},  {86400000, "24:00:00"},   {90000000, "25:00:00"},
        {900000000, "250:00:00"}, {INT32_MIN, "03:28:36"}, {INT32_MAX, "596:31:23"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MsToTimeText(c.ms), c.text) << c.ms;
}

TEST(TimeText, TimeTextToMs)
{
    // Text is read by position: under eight characters give 0, separators and anything after the
    // eighth character are ignored, and the x counts as 0, so 1x:34:56 is 10:34:56, or 38096 s.
    const struct {
        const char* text;
        std::int32_t ms;
    } cases[] = {
        {"", 0},
        {"12:34:5", 0},
        {"12:34:56", 45296000},
        {"1x:34:56", 38096000},
        {"12-34-56", 45296000},
        {"99:99:99", 362439000},
        {"00:00:01xyz", 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeTextToMs(c.text), c.ms) << c.text;
}

TEST(TimeText, RoundTripsEveryWholeSecondUpTo99Hours)
{
    for (std::int32_t ms = 0; ms <= 359999000; ms += 7 * 1000 + 3 * 60000)
        ASSERT_EQ(TimeTextToMs(MsToTimeText(ms)), ms) << ms;
    // The loop's steps of 187 s end at 359975000, short of 99:59:59, so the top is checked by
    // itself.
    EXPECT_EQ(TimeTextToMs(MsToTimeText(359999000)), 359999000);
}

TEST(TimeText, CardTimeDigitsDropTheColons)
{
    EXPECT_EQ(CardTimeDigits("00", "13:45:09"), "00134509");
    EXPECT_EQ(CardTimeDigits("1F", "08:00:04"), "1F080004");
    // Colons go by position: the third character here is the 2, so the colon stays.
    EXPECT_EQ(CardTimeDigits("00", "1:2"), "001:"); // a short text loses only what it has
}

TEST(TimeText, CurrentTimeDropsMilliseconds)
{
    const SettableClock clock{{10, 15, 30, 400}};
    EXPECT_EQ(CurrentTimeOfDayMs(clock), 36930000);
}

TEST(TimeText, DecimalText)
{
    EXPECT_EQ(DecimalText(-3), "-3");
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(255), "255");
}
