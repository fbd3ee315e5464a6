// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "units/unit_commands.h"

#include "card/card_memory.h"
#include "card/cell_access.h"
#include "reader/reader_device.h"

#include <string>
#include <string_view>

namespace qtx {

namespace {

std::string_view wordOf(UnitCommand command)
{
    switch (command) {
    case UnitCommand::On:
        return SwitchOnWord;
    case UnitCommand::BatteryCheck:
        return BatteryCheckWord;
    case UnitCommand::Off:
        break;
    }
    return SwitchOffWord;
}

} // namespace

OperationOutcome SendUnitCommand(ReaderConnection& connection, UnitCommand command)
{
    if (!WriteCellVerified(connection, CardKindCell, std::string(wordOf(command)),
                           ReaderUse::OpenForEachAccess))
        // Each access opens the reader: the last opening tells whether there was one.
        return connection.readerStatus.status() == ReaderStatus::Ready ? OperationOutcome::NotDone
                                                                       : OperationOutcome::NoReader;
    SignalReader(connection);
    return OperationOutcome::Done;
}

} // namespace qtx
