// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

namespace qtx {

// Tells, for as long as it lives, that one of this system's programs is running
// on the machine, so that the Windows installer and uninstaller can ask for it
// to be closed instead of replacing its files under it. On Windows a named mutex
// that the installer looks for; elsewhere the package manager swaps files
// without harm, and it holds nothing.
class RunningMark {
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    void* global_ = nullptr;
    void* session_ = nullptr;
};

// The mark's name, which the installers use too.
inline constexpr const wchar_t* RunningMarkName = L"qtx-basic-running";

} // namespace qtx
