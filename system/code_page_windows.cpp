// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/code_page.h"

#include "text/codeset_name.h"

#include <windows.h>

#include <cctype>
#include <charconv>

namespace qtx {

namespace {

constexpr wchar_t Replacement = 0xFFFD;

// The Windows code page of a codeset name; 0 for one Windows does not have.
UINT CodePageOf(std::string_view codeset)
{
    if (IsUtf8Codeset(codeset))
        return CP_UTF8;
    std::string name;
    for (char c : codeset)
        if (c != '-' && c != '_')
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    UINT page = 0;
    const auto number = [&name, &page](std::string_view prefix, UINT base) {
        if (name.compare(0, prefix.size(), prefix) != 0 || name.size() == prefix.size())
            return false;
        const char* end = name.data() + name.size();
        const auto [at, error] = std::from_chars(name.data() + prefix.size(), end, page);
        page += base;
        return error == std::errc() && at == end;
    };
    if (name == "ansix3.41968" || name == "ascii" || name == "usascii")
        page = 20127;
    else if (!number("cp", 0) && !number("windows", 0) && !number("iso8859", 28590))
        page = 0;
    return page != 0 && IsValidCodePage(page) ? page : 0;
}

std::wstring Decode(std::string_view text, UINT page)
{
    if (page == 0) { // only ASCII is certain to mean the same everywhere
        std::wstring wide;
        for (char c : text)
            wide += static_cast<unsigned char>(c) < 0x80 ? static_cast<wchar_t>(c) : Replacement;
        return wide;
    }
    const int size = static_cast<int>(text.size());
    // Without MB_ERR_INVALID_CHARS a broken sequence becomes U+FFFD, which no
    // 8-bit code page holds and so ends as "?".
    const int length = MultiByteToWideChar(page, 0, text.data(), size, nullptr, 0);
    if (length <= 0)
        return std::wstring(text.size(), Replacement);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(page, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string Encode(std::wstring wide, UINT page)
{
    if (page == 0 || page == CP_UTF8) {
        for (wchar_t& c : wide)
            if (c == Replacement || (page == 0 && c >= 0x80))
                c = L'?';
        if (page == 0)
            return std::string(wide.begin(), wide.end());
    }
    const int size = static_cast<int>(wide.size());
    // No "best fit": a character the code page lacks becomes "?", never a
    // look-alike that would change a name in the file.
    const DWORD flags = page == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* unknown = page == CP_UTF8 ? nullptr : "?";
    const int length = WideCharToMultiByte(page, flags, wide.data(), size, nullptr, 0, unknown, nullptr);
    if (length <= 0)
        return std::string(wide.size(), '?');
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(page, flags, wide.data(), size, text.data(), length, unknown, nullptr);
    return text;
}

} // namespace

std::string LocaleCodeset()
{
    const UINT page = GetACP();
    return page == CP_UTF8 ? "UTF-8" : "CP" + std::to_string(page);
}

std::string ConvertText(std::string_view text, const std::string& from, const std::string& to)
{
    if (text.empty() || (IsUtf8Codeset(from) && IsUtf8Codeset(to)))
        return std::string(text);
    return Encode(Decode(text, CodePageOf(from)), CodePageOf(to));
}

} // namespace qtx
