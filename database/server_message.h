// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>

namespace qtx {

// A message of libpq's (none: empty) as one line, for a line of standard error.
std::string ServerMessageLine(const char* message);

} // namespace qtx
