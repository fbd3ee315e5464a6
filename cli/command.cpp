// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "command.h"

#include "command_output.h"

namespace qtx::cli {

// Hands a command's stored definition to Qt's parser, and gives the standard text for lost output
// as a default that a command may override with its own.
void Command::addArgumentsTo(QCommandLineParser& parser) const
{
    for (const PositionalArgument& argument : definition_.arguments)
        parser.addPositionalArgument(argument.name, argument.description, argument.syntax);
    parser.addOptions(definition_.options);
}

QString Command::notPrintedText(const QString& why) const
{
    return NotPrintedText(why);
}

} // namespace qtx::cli
