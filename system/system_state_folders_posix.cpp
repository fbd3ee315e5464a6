// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/system_state_folders.h"

namespace qtx {

std::vector<std::string> SystemStateFolders()
{
    return {"/dev", "/proc", "/sys"};
}

} // namespace qtx
