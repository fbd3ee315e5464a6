/*
 * Converts between numbers and hex or decimal text, counting positions from 1; unreadable digits
 * become 0, a fallback or an empty view rather than an error.
 */
#include "card/hex_text.h"

#include <charconv>

namespace qtx {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

int HexByteAt(std::string_view text, std::size_t position)
{
    // A missing digit counts 0, so "5" read at position 1 gives 5 * 16 + 0 = 80.
    const auto digit = [&](std::size_t at) {
        return at >= 1 && at <= text.size() ? HexDigitValue(text[at - 1]) : 0;
    };
    return digit(position) * 16 + digit(position + 1);
}

std::string HexByte(int value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // Keeps the low eight bits: 300 gives "2C" and -1 gives "FF".
    const unsigned byte = static_cast<unsigned>(value) & 0xFFu;
    return {digits[byte >> 4], digits[byte & 0x0F]};
}

std::string_view Copy(std::string_view text, std::size_t position, std::size_t count)
{
    if (position < 1 || position > text.size())
        return {};
    return text.substr(position - 1, count);
}

std::string DecimalText(long long value)
{
    return std::to_string(value);
}

int DecimalValueOr(std::string_view text, int fallback)
{
    // from_chars takes a minus sign but no plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return fallback;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters or overflow reject the whole text.
    if (error != std::errc{} || end != text.data() + text.size())
        return fallback;
    return value;
}

} // namespace qtx
