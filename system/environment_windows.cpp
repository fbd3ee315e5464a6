// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/environment.h"

#include "system/wide_text.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <io.h>

namespace qtx {

std::string EnvironmentVariable(const char* name)
{
    const wchar_t* value = _wgetenv(WideFromUtf8(name).c_str());
    return value ? Utf8FromWide(value) : "";
}

std::string RuntimeFolder()
{
    wchar_t temporary[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
    return Utf8FromWide(std::wstring_view(temporary, length));
}

bool OutputIsTerminal()
{
    return _isatty(_fileno(stdout)) != 0;
}

// A write to a closed pipe fails with an error there; no signal ends the program.
void KeepRunningWhenOutputCloses() {}

} // namespace qtx
