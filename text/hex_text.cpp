// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "text/hex_text.h"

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
    // Positions count from 1, so 0 must be refused before at - 1 can wrap. For "1A" at position 2,
    // the digits are 10 and a missing 0, giving 160.
    const auto digit = [&](std::size_t at) {
        return at >= 1 && at <= text.size() ? HexDigitValue(text[at - 1]) : 0;
    };
    return digit(position) * 16 + digit(position + 1);
}

std::string HexByte(int value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // The mask keeps both table indexes within 0..15 whatever the value: 256 gives "00", -1 gives
    // "FF".
    const unsigned byte = static_cast<unsigned>(value) & 0xFFu;
    return {digits[byte >> 4], digits[byte & 0x0F]};
}

std::string_view Copy(std::string_view text, std::size_t position, std::size_t count)
{
    // Past this check substr cannot throw, and it cuts an overlong count itself.
    if (position < 1 || position > text.size())
        return {};
    return text.substr(position - 1, count);
}

} // namespace qtx
