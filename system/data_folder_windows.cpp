// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/data_folder.h"

#include "system/environment.h"

namespace qtx {

std::string DataFolder()
{
    const std::string localAppData = EnvironmentVariable("LOCALAPPDATA");
    if (localAppData.empty())
        return {};
    return localAppData + "\\qtx-basic\\";
}

} // namespace qtx
