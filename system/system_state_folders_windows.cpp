// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/system_state_folders.h"

namespace qtx {

// Windows shows its devices and its state in no folder of the file system.
std::vector<std::string> SystemStateFolders()
{
    return {};
}

} // namespace qtx
