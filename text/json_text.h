// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <string>
#include <string_view>

namespace qtx {

// Appends text to json as one JSON string, quoted, with '"', '\' and the control
// characters escaped; other bytes go as they are (the text is UTF-8).
void AppendJsonString(std::string& json, std::string_view text);

} // namespace qtx
