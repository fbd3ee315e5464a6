// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/data_folder.h"

#include "system/environment.h"

namespace qtx {

std::string DataFolder()
{
    // A relative $XDG_DATA_HOME is invalid and to be ignored.
    const std::string dataHome = EnvironmentVariable("XDG_DATA_HOME");
    if (!dataHome.empty() && dataHome.front() == '/')
        return dataHome + "/qtx-basic/";
    const std::string home = EnvironmentVariable("HOME");
    if (home.empty())
        return {};
    return home + "/.local/share/qtx-basic/";
}

} // namespace qtx
