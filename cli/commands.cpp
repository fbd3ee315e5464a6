// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "commands.h"

namespace qtx::cli {

// Builds a new object of each command listed here on every call; the caller owns them, finds the
// one to run by its name, and shows them in this order in the program's help.
std::vector<std::unique_ptr<Command>> AllCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(MakeStatusCommand());
    commands.push_back(MakeFormatCommand());
    commands.push_back(MakeReadCommand());
    commands.push_back(MakeSetupCommand());
    commands.push_back(MakeCommandCardCommand());
    commands.push_back(MakePermanentCommand());
    commands.push_back(MakeDatabaseCommand());
    return commands;
}

} // namespace qtx::cli
