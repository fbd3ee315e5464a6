// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "command.h"

#include <memory>
#include <vector>

namespace qtx::cli {

// Every command of qtx-basic-cli, in the order --help lists them.
std::vector<std::unique_ptr<Command>> AllCommands();

std::unique_ptr<Command> MakeStatusCommand();
std::unique_ptr<Command> MakeFormatCommand();
std::unique_ptr<Command> MakeReadCommand();
std::unique_ptr<Command> MakeSetupCommand();
std::unique_ptr<Command> MakeCommandCardCommand();
std::unique_ptr<Command> MakePermanentCommand();
std::unique_ptr<Command> MakeDatabaseCommand();

} // namespace qtx::cli
