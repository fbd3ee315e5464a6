// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/environment.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace qtx {

// Reads the process's surroundings through C library and POSIX calls, keeping no state of its own.
std::string EnvironmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string RuntimeFolder()
{
    const std::string runtime = EnvironmentVariable("XDG_RUNTIME_DIR");
    // A variable set to nothing counts as unset; "/run/user/1000" becomes "/run/user/1000/".
    return runtime.empty() ? "/tmp/" : runtime + "/";
}

bool OutputIsTerminal()
{
    return ::isatty(STDOUT_FILENO) == 1;
}

// Process-wide: with SIGPIPE ignored, a write to a closed pipe fails with EPIPE instead.
void KeepRunningWhenOutputCloses()
{
    ::signal(SIGPIPE, SIG_IGN);
}

} // namespace qtx
