// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>
#include <string_view>

namespace qtx {

// The system's 8-bit codeset for text files. POSIX: the codeset of the program's
// locale, as nl_langinfo(CODESET) names it (the program sets its locale from the
// user's environment at start). Windows: the ANSI code page, as "CP1252", or
// "UTF-8" when that code page is 65001.
std::string LocaleCodeset();

// text converted from one codeset to another. A character the target cannot hold,
// or one that is not valid in the source, becomes "?". Names as iconv knows them;
// on Windows "CP<number>" for a code page, and the ISO 8859 and ASCII names.
std::string ConvertText(std::string_view text, const std::string& from, const std::string& to);

} // namespace qtx
