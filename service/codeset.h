#pragma once

#include <string>
#include <string_view>

namespace qtx {

// The codeset of the program's locale, as nl_langinfo(CODESET) names it. The
// program sets its locale from the user's environment at start.
std::string LocaleCodeset();

// Whether a codeset name stands for UTF-8 ("UTF-8", "utf8", ...).
bool IsUtf8Codeset(std::string_view codeset);

// text converted from one codeset to another. A character the target cannot hold,
// or one that is not valid in the source, becomes "?".
std::string ConvertText(std::string_view text, const std::string& from, const std::string& to);

} // namespace qtx
