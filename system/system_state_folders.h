// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>
#include <vector>

namespace qtx {

// The folders in which the system shows its devices and its own state, whatever
// is mounted on them (a container's /dev is a tmpfs): nothing written there is
// kept as a file. Absolute paths with '/' as the separator and none at the end;
// /dev, /proc and /sys on Linux, none on Windows (system_state_folders_<system>.cpp).
std::vector<std::string> SystemStateFolders();

} // namespace qtx
