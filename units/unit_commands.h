// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/operation_outcome.h"
#include "reader/reader_connection.h"
#include "text/named_values.h"

#include <array>

namespace qtx {

// What a command card tells the unit that reads it.
enum class UnitCommand { On, Off, BatteryCheck };

inline constexpr std::array<NamedValue<UnitCommand>, 3> UnitCommandNames{{
    {"on", UnitCommand::On},
    {"off", UnitCommand::Off},
    {"battery", UnitCommand::BatteryCheck},
}};

// Writes the command's word into cell 04 of the card on the reader, reads it
// back, and makes the reader signal when it reads back as written. The write,
// the read and the signal each open and close the reader by themselves.
OperationOutcome SendUnitCommand(ReaderConnection& connection, UnitCommand command);

} // namespace qtx
