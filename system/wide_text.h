// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>
#include <string_view>

namespace qtx {

// The program's texts are UTF-8; Windows takes names and texts as UTF-16 in its
// wide functions, the only ones that reach every file name. Only the Windows
// files use these (wide_text_windows.cpp).

// Empty for text that is not valid UTF-8, so that a broken name names no file.
std::wstring WideFromUtf8(std::string_view text);

std::string Utf8FromWide(std::wstring_view wide);

// A file's name for Windows' wide file functions, at any length: a name past
// their plain limit (MAX_PATH) is made full and given the \\?\ prefix, which
// reaches up to 32767 characters whatever the machine's long-path setting.
// Empty for a name that is not valid UTF-8.
std::wstring FileNameFromUtf8(std::string_view path);

} // namespace qtx
