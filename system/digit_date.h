// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace qtx {

// A short date in digits only, in a locale's order: what the result file gets
// where the locale's short date names a month or a day (Bokmål's "05. des.
// 2026" becomes 05.12.2026), since event software reads the date as digits.
struct DigitDateForm {
    std::string order;    // 'd', 'm' and 'y' in the locale's order: "dmy", "ymd", "mdy"
    char separator = '.'; // the locale's first mark between the fields, else '.'
    bool twoDigitYear = false;
};

// The digit form of a strftime date format (a locale's D_FMT), and of a Windows
// short-date picture; none when the format is digits already, or names no day,
// month and year.
std::optional<DigitDateForm> DigitFormOfStrftime(std::string_view format);
std::optional<DigitDateForm> DigitFormOfPicture(std::string_view picture);

// 05.12.2026: day and month with two digits, the year with four or two.
std::string DigitDateText(const DigitDateForm& form, const std::tm& day);

} // namespace qtx
