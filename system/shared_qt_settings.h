// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <memory>

namespace qtx {

// The settings that every Qt program of this user shares: QtProject.conf in the
// user's configuration folder on Linux, the registry key
// HKEY_CURRENT_USER\Software\QtProject on Windows. Qt's file dialog writes its
// history there as it is destroyed. This program keeps no settings, so it destroys
// its dialog while a SharedQtSettingsGuard lives: the guard takes what is there when
// it is made and, when it ends, puts exactly that back, removing what was not there.
// Settings it cannot read are left alone.
class SharedQtSettingsGuard {
public:
    SharedQtSettingsGuard();
    ~SharedQtSettingsGuard();
    SharedQtSettingsGuard(const SharedQtSettingsGuard&) = delete;
    SharedQtSettingsGuard& operator=(const SharedQtSettingsGuard&) = delete;

private:
    struct Saved; // what the settings held, as the system keeps them
    std::unique_ptr<Saved> saved_;
};

} // namespace qtx
