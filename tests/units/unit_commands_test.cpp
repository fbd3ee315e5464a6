// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "desk_test.h"

#include "row_name.h"
#include "units/unit_commands.h"

#include <functional>
#include <optional>
#include <string>

using namespace qtx;
using desk::Event;

// Sends the On, Off and battery check commands to a simulated desk and checks what is left on the
// card, how often the desk signalled and whether the reader was closed. A command writes its word
// to cell 04 and reads it back; the signal follows only when that word reads back. The two
// parameterised suites split along that line: one takes each command on a writable card, the other
// arranges a desk where the read back fails. Every test starts from the card that SetUp puts down.
class UnitCommands : public DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        // Both cells start with values that no command writes, so a changed cell 04 and an
        // untouched cell 05 can each be told from the start.
        desk().putCard(cardWith({{0x04, "05000000"}, {0x05, "1F101010"}}));
    }
    // Looks at the card on the desk directly, without the reader, so it adds no exchange to the
    // counts under test. A card must be lying there.
    std::string cell(int address) const { return desk().card->cellText(address); }
};

struct CommandRow {
    const char* name;
    UnitCommand command;
    std::string word;
};

class EachCommand : public UnitCommands, public ::testing::WithParamInterface<CommandRow> {};

TEST_P(EachCommand, WritesItsWordAndSignals)
{
    const CommandRow& row = GetParam();
    SendUnitCommand(connection, row.command);
    EXPECT_EQ(cell(0x04), row.word);
    EXPECT_EQ(cell(0x05), "1F101010"); // only cell 04 is written
    EXPECT_EQ(desk().signals, 1);
    // The write and the read back are the two exchanges; the signal is counted on its own.
    EXPECT_EQ(desk().exchanges, 2);
    // Write, read and signal each open and close the reader.
    EXPECT_EQ(desk().count(Event::Open), 3);
    EXPECT_EQ(desk().count(Event::Close), 3);
    EXPECT_EQ(connection.Device, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, EachCommand,
                         ::testing::Values(CommandRow{"On", UnitCommand::On, "02020000"},
                                           CommandRow{"Off", UnitCommand::Off, "03030303"},
                                           CommandRow{"BatChk", UnitCommand::BatteryCheck, "05050505"}),
                         RowName());

TEST_F(UnitCommands, OnThenOffOnOneCardSignalsTwiceAndLeavesOff)
{
    SendUnitCommand(connection, UnitCommand::On);
    SendUnitCommand(connection, UnitCommand::Off);
    EXPECT_EQ(cell(0x04), "03030303");
    EXPECT_EQ(desk().signals, 2);

    // Pressed again on a card that already holds the word.
    SendUnitCommand(connection, UnitCommand::Off);
    // A card that already matches does not turn the command into a no-op: the third press signals
    // again.
    EXPECT_EQ(desk().signals, 3);
}

// The word does not read back: no signal, and the reader is closed again.
struct NoSignalRow {
    const char* name;
    std::function<void(desk::SimulatedDesk&)> arrange;
    UnitCommand command;
    std::optional<std::string> valueRead; // unchecked when none
    std::optional<int> exchanges;
    // Left at none where the card is gone, since cell() needs one to look at.
    std::optional<std::string> cell04;
};

class NoSignal : public UnitCommands, public ::testing::WithParamInterface<NoSignalRow> {};

TEST_P(NoSignal, WhenTheWordDoesNotReadBack)
{
    const NoSignalRow& row = GetParam();
    row.arrange(desk());
    SendUnitCommand(connection, row.command);
    EXPECT_EQ(desk().signals, 0);
    EXPECT_EQ(desk().openHandles(), 0);
    if (row.valueRead) {
        EXPECT_EQ(connection.ValueRead, *row.valueRead);
    }
    if (row.exchanges) {
        EXPECT_EQ(desk().exchanges, *row.exchanges);
    }
    if (row.cell04) {
        EXPECT_EQ(cell(0x04), *row.cell04);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, NoSignal,
                         ::testing::Values(
                             // A setup card whose cell 04 does not take the write.
                             NoSignalRow{"CellRefusesTheWrite",
                                         [](desk::SimulatedDesk& d) {
                                             // The old word of this card is what reads back:
                                             // 00010000 is not the 02020000 of On, so the read
                                             // succeeds and the comparison holds back the signal.
                                             desk::Card setupCard;
                                             setupCard.setCell(0x04, "00010000");
                                             d.putCard(setupCard);
                                             d.writeProtectedCells = {0x04};
                                         },
                                         UnitCommand::On, "00010000", std::nullopt, std::nullopt},
                             NoSignalRow{"NoCard", [](desk::SimulatedDesk& d) { d.takeCard(); },
                                         UnitCommand::BatteryCheck, "", std::nullopt, std::nullopt},
                             NoSignalRow{"CardTakenBetweenWriteAndRead",
                                         [](desk::SimulatedDesk& d) { d.cardChanges[2] = std::nullopt; },
                                         UnitCommand::Off, std::nullopt, std::nullopt, std::nullopt},
                             NoSignalRow{"NoReader", [](desk::SimulatedDesk& d) { d.devices.clear(); },
                                         UnitCommand::On, std::nullopt, 0, "05000000"}),
                         RowName());
