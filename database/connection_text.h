// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>

namespace qtx {

// What a database connection string (a libpq CONNINFO: key=value words or a
// postgresql:// URI) comes to: refused when it cannot be read or holds a
// password, which never goes on a command line or in a settings file. Neither
// the refusal nor anything else here ever holds the password.
struct ConnectionText {
    std::string refusal;
    // The host it names, when it is one host name to look up (no socket folder,
    // no list of hosts, no hostaddr given): looked up away from the reading loop.
    std::string hostToLookUp;
};
ConnectionText CheckConnectionText(const std::string& conninfo);

} // namespace qtx
