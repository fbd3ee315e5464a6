// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "text/decimal_text.h"

#include <charconv>

namespace qtx {

std::string DecimalText(long long value)
{
    return std::to_string(value);
}

WholeNumber ParseWholeNumber(std::string_view text)
{
    // from_chars takes a '-' but no '+': one '+' goes first, and a sign after it
    // makes the text no number.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus)
        text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-'))
        return {};
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range && stop == end)
        return {WholeNumber::Kind::TooBig, 0};
    if (error != std::errc{} || stop != end)
        return {};
    return {WholeNumber::Kind::Number, value};
}

int DecimalValueOr(std::string_view text, int fallback)
{
    const WholeNumber number = ParseWholeNumber(text);
    return number.kind == WholeNumber::Kind::Number ? number.value : fallback;
}

} // namespace qtx
