// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>

namespace qtx {

// An environment variable's value as UTF-8; empty when it is not set.
std::string EnvironmentVariable(const char* name);

// The folder for files that a user's programs share while they run, as UTF-8 and
// ending in a separator: $XDG_RUNTIME_DIR (else /tmp) on POSIX, the user's
// temporary folder on Windows.
std::string RuntimeFolder();

// Whether the program's standard output is a terminal (a console on Windows).
bool OutputIsTerminal();

// A reader of the program's output that goes away (the end of a pipe) no longer
// ends the program: what is printed after it is lost, and the program runs on.
void KeepRunningWhenOutputCloses();

} // namespace qtx
