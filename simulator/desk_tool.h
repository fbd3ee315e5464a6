// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace desk {

inline constexpr int ToolDone = 0;
inline constexpr int ToolFailed = 1;   // the desk folder could not be read or written
inline constexpr int ToolBadUsage = 2; // bad arguments; nothing was changed

// qtx-desk: puts a card on the simulated desk, takes it, unplugs and plugs the
// reader, adds HID devices, sets the reply delay, and shows the desk. args are the
// arguments after the program's name; folder is the desk's folder. Returns the
// exit status.
int RunDeskTool(const std::vector<std::string>& args, const std::string& folder, std::ostream& out,
                std::ostream& err);

} // namespace desk
