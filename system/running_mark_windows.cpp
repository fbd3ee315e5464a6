// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/running_mark.h"

#include <windows.h>

#include <string>

namespace qtx {

namespace {

void* MutexNamed(const std::wstring& name)
{
    return CreateMutexW(nullptr, FALSE, name.c_str());
}

} // namespace

// The global name reaches an installer started in another user's session; a
// machine that refuses it still has the session's own.
RunningMark::RunningMark()
    : global_(MutexNamed(std::wstring(L"Global\\") + RunningMarkName)),
      session_(MutexNamed(std::wstring(L"Local\\") + RunningMarkName))
{}

RunningMark::~RunningMark()
{
    for (void* mark : {global_, session_})
        if (mark)
            CloseHandle(mark);
}

} // namespace qtx
