// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/data_folder.h"

#include "system/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace qtx {

namespace {

// The home the user database gives, when $HOME does not: a service started
// without it still keeps its journal where the next start finds it.
std::string homeOfUser()
{
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return found->pw_dir;
}

} // namespace

std::string DataFolder()
{
    // A relative $XDG_DATA_HOME is invalid and to be ignored; so is a relative
    // home, which would put the journal wherever the program was started.
    const std::string dataHome = EnvironmentVariable("XDG_DATA_HOME");
    if (!dataHome.empty() && dataHome.front() == '/')
        return dataHome + "/qtx-basic/";
    std::string home = EnvironmentVariable("HOME");
    if (home.empty() || home.front() != '/')
        home = homeOfUser();
    if (home.empty() || home.front() != '/')
        return {};
    return home + "/.local/share/qtx-basic/";
}

} // namespace qtx
