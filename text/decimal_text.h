// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>
#include <string_view>

namespace qtx {

// The decimal text of a whole number, as "%i" gives it.
std::string DecimalText(long long value);

// What a text says as a whole decimal number: an optional sign ('+' or '-'),
// then digits only, nothing before or after them.
struct WholeNumber {
    enum class Kind { Number, NotANumber, TooBig };
    Kind kind = Kind::NotANumber;
    int value = 0; // when kind is Number
};

// "TooBig" is a well-formed number that does not fit 32 bits, either way.
WholeNumber ParseWholeNumber(std::string_view text);

// The value of text as a whole decimal number, or fallback when it is none or
// does not fit 32 bits.
int DecimalValueOr(std::string_view text, int fallback);

} // namespace qtx
