// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>

namespace qtx {

// The folder where the program keeps what must outlive a run: the journal of the
// cards it signalled, and the recovery files. UTF-8, ending in a separator:
// $XDG_DATA_HOME/qtx-basic/ (else ~/.local/share/qtx-basic/, the home from $HOME
// or else from the user database) on POSIX,
// %LOCALAPPDATA%\qtx-basic\ on Windows. Empty when the system names no such
// place. Not created here.
std::string DataFolder();

} // namespace qtx
