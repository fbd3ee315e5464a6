// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/wide_text.h"

#include <windows.h>

namespace qtx {

// Converts texts between UTF-8 and UTF-16 with one call that measures and a second that fills, and
// makes long file names fit for the wide file functions. FileNameFromUtf8 converts first, and
// sends just the names past the plain limit through FullName before it puts the prefix on. A
// conversion that fails gives an empty string, as empty input does, so a caller cannot tell the
// two apart.
std::wstring WideFromUtf8(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    // With no flags set, an unpaired surrogate becomes U+FFFD instead of a failure, so such a name
    // does not convert back to itself.
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

namespace {

// The prefix turns off Windows' own clean-up of a name (separators, "." and
// ".."), so the name is made full, and cleaned, first.
std::wstring FullName(const std::wstring& name)
{
    const DWORD needed = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return {};
    // The measured size counts the closing null, the second call's result does not: C:\a needs 5
    // and gives 4. A result of needed or more means the name grew in between, as when the current
    // folder changed.
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(name.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed)
        return {};
    full.resize(length);
    return full;
}

} // namespace

std::wstring FileNameFromUtf8(std::string_view path)
{
    std::wstring name = WideFromUtf8(path);
    // 248 rather than 260: a folder's name must leave room for an 8.3 file name.
    constexpr std::size_t PlainLimit = MAX_PATH - 12;
    const std::wstring_view prefixed = L"\\\\?\\", device = L"\\\\.\\", unc = L"\\\\";
    if (name.size() < PlainLimit || name.starts_with(prefixed) || name.starts_with(device))
        return name;
    const std::wstring full = FullName(name);
    if (full.empty() || full.starts_with(prefixed) || full.starts_with(device))
        return full.empty() ? name : full;
    // A share loses its two leading backslashes: \\server\share\x becomes \\?\UNC\server\share\x.
    if (full.starts_with(unc))
        return L"\\\\?\\UNC\\" + full.substr(unc.size());
    return std::wstring(prefixed) + full;
}

} // namespace qtx
