// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace qtx::fuzz {

// A broken invariant ends the run like a sanitizer finding, so the fuzzer keeps
// the input that broke it.
inline void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

inline bool IsUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

inline bool IsUpperHex(std::string_view text)
{
    for (char c : text)
        if (!IsUpperHexDigit(c))
            return false;
    return true;
}

} // namespace qtx::fuzz
