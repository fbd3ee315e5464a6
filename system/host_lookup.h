// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>

namespace qtx {

// The addresses of a host name, as text, separated by commas (a numeric name
// is its own address); empty when the name cannot be found, and then why says so. It may
// wait as long as the system's resolver does: never call it where a card waits.
std::string LookUpHostAddress(const std::string& host, std::string& why);

} // namespace qtx
