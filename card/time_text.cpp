// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "card/time_text.h"

#include "text/decimal_text.h"

namespace qtx {

std::string MsToTimeText(std::int32_t ms)
{
    // -1000 becomes 86399000, which reads 23:59:59.
    while (ms < 0)
        ms += MsPerDay;
    // Not limited to one digit: 100 hours give "10" here and "0" next. Each later digit divides
    // what the next larger unit leaves over, so 45296000 reads 12:34:56.
    std::string text = DecimalText(ms / 36000000);
    text += DecimalText(ms % 36000000 / 3600000);
    text += ':';
    text += DecimalText(ms % 3600000 / 600000);
    text += DecimalText(ms % 600000 / 60000);
    text += ':';
    text += DecimalText(ms % 60000 / 10000);
    text += DecimalText(ms % 10000 / 1000);
    return text;
}

std::int32_t TimeTextToMs(std::string_view text)
{
    if (text.size() < 8)
        return 0;
    // Relies on the length check above; positions 3 and 6 are skipped, whatever they hold.
    const auto digit = [&](std::size_t position) -> std::int32_t {
        const char c = text[position - 1];
        return c >= '0' && c <= '9' ? c - '0' : 0;
    };
    return digit(1) * 36000000 + digit(2) * 3600000 + digit(4) * 600000 + digit(5) * 60000 +
           digit(7) * 10000 + digit(8) * 1000;
}

std::int32_t CurrentTimeOfDayMs(const Clock& clock)
{
    const LocalTime now = clock.now();
    return now.hour * 3600000 + now.minute * 60000 + now.second * 1000;
}

std::string CardTimeDigits(std::string_view prefix, std::string_view timeText)
{
    std::string digits(prefix);
    digits += timeText;
    // Colons are removed by place, which needs a two-character prefix: "0012:34:56" becomes
    // "001234:56", moving the second colon to index 6, then "00123456".
    if (digits.size() >= 5)
        digits.erase(4, 1);
    if (digits.size() >= 7)
        digits.erase(6, 1);
    return digits;
}

} // namespace qtx
