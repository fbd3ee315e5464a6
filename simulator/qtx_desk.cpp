// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// qtx-desk: drives the simulated desk of a program started with libqtx-desk.so.
#include "desk_state.h"
#include "desk_tool.h"

#include <iostream>

int main(int argc, char* argv[])
{
    return desk::RunDeskTool({argv + 1, argv + argc}, desk::DeskFolder(), std::cout, std::cerr);
}
