// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "database/server_message.h"

namespace qtx {

std::string ServerMessageLine(const char* message)
{
    std::string line = message ? message : "";
    for (char& c : line)
        if (c == '\n')
            c = ' ';
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

} // namespace qtx
