// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>
#include <string_view>

namespace qtx {

// 0-9 and A-F give 0..15; every other character, lower case included, gives 0.
int HexDigitValue(char c);

// The byte whose two digits start at position (counting from 1) of text; a digit
// past the end of the text counts 0.
int HexByteAt(std::string_view text, std::size_t position);

// A value 0..255 as exactly two upper-case hex digits.
std::string HexByte(int value);

// Characters position .. position+count-1 (from 1), stopping at the end of text.
std::string_view Copy(std::string_view text, std::size_t position, std::size_t count);

} // namespace qtx
