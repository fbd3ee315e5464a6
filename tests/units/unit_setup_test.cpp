// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "desk_test.h"
#include "fake_window.h"
#include "run_policies.h"

#include "app/monitor_layout.h"
#include "card/card_memory.h"
#include "gate/gated_operations.h"
#include "row_name.h"
#include "units/clock_countdown.h"
#include "units/unit_setup.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace qtx;
using desk::Event;

// Clicks unit buttons against a simulated desk, a fake window and a settable clock, and checks the
// card, the window and the use of the reader. A click runs the setup through the gate: it writes
// cells 04, 05 and 06 in that order, reads each back, and shows the countdown only when all three
// match. Ticks then count from 3 down to 0, where the signal is given. The tests share the window,
// the connection and the gate between clicks and ticks, so the order of the calls matters.
class UnitSetup : public DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        desk().putCard(cardWith({{0x04, "05000000"}, {0x05, "1F101010"}, {0x06, "00000000"}}));
    }
    // A click as the window starts it.
    void click(UnitButton button)
    {
        // The gate is held while setUp runs, so a signal that falls due meanwhile has to queue.
        gate.run([&] { ui.setUp(gate, button); }, qtx::test::QueueWaitingForLock);
    }
    void tick(const std::string& hhmmss)
    {
        // Planned before the tick, which takes its time from this clock; a setup goes by the text
        // in ui.clock instead.
        clock.plan({At(hhmmss)});
        ui.tick(gate, clock);
    }
    std::string cell(int address) const { return desk().card->cellText(address); }

    // Compares with the values the window starts with, so it fits only a test in which no setup
    // has succeeded and the number was not retyped. The context names the row in a failure
    // message.
    void expectNothingShown(const std::string& context)
    {
        EXPECT_FALSE(ui.visible) << context;
        EXPECT_EQ(ui.unitName, "UnitName") << context;
        EXPECT_EQ(ui.unitTime, "UnitTime") << context;
        EXPECT_EQ(ui.controlNumber, "31") << context;
        EXPECT_EQ(connection.Device, nullptr) << context;
        EXPECT_EQ(desk().openHandles(), 0) << context;
    }

    FakeWindow ui;
    SettableClock clock;
};

struct ShownSetupRow {
    const char* name;
    UnitButton button;
    // The unit time is the clock plus four seconds, and cell 05 is the unit's code byte followed
    // by that time without colons: 12:34:56 gives 12:35:00, and number 31 is 1F in hex, hence
    // 1F123500.
    std::string clock, unitTime, cell05, unitName, numberAfter;
    int focus;
};

class EachUnitButton : public UnitSetup, public ::testing::WithParamInterface<ShownSetupRow> {};

TEST_P(EachUnitButton, WritesTheSetupCardAndShowsTheCountdown)
{
    const ShownSetupRow& row = GetParam();
    ui.clock = row.clock;
    click(row.button);
    EXPECT_EQ(cell(0x04), "00010000");
    EXPECT_EQ(cell(0x05), row.cell05);
    EXPECT_EQ(cell(0x06), "00250000");
    EXPECT_TRUE(ui.visible);
    EXPECT_EQ(ui.unitName, row.unitName);
    EXPECT_EQ(ui.unitTime, row.unitTime);
    EXPECT_EQ(ui.count, "3");
    EXPECT_EQ(ui.colour, "yellow");
    EXPECT_EQ(ui.controlNumber, row.numberAfter);
    EXPECT_EQ(connection.Device, nullptr);
    EXPECT_EQ(desk().openHandles(), 0);
    EXPECT_EQ(desk().signals, 0); // the signal waits for the countdown
}

// Only Control steps the number; the others have the fixed codes F3, F1 and F0 and leave 31 as it
// is. Start at 09:59:58 carries the four seconds into the hour.
INSTANTIATE_TEST_SUITE_P(Rows, EachUnitButton,
                         ::testing::Values(ShownSetupRow{"Control", UnitButton::Control, "12:34:56",
                                                         "12:35:00", "1F123500", "Control 31", "32", 1},
                                           ShownSetupRow{"Clear", UnitButton::Clear, "08:00:00", "08:00:04",
                                                         "F3080004", "Clear", "31", 0},
                                           ShownSetupRow{"Start", UnitButton::Start, "09:59:58", "10:00:02",
                                                         "F1100002", "Start", "31", 0},
                                           ShownSetupRow{"Finish", UnitButton::Finish, "17:45:30", "17:45:34",
                                                         "F0174534", "Finish", "31", 0}),
                         RowName());

TEST_F(UnitSetup, ClickToCountdownTakesSixExchangesOverOneReaderWithoutWaiting)
{
    click(UnitButton::Control);
    EXPECT_EQ(ui.count, "3");
    EXPECT_TRUE(ui.visible);
    // Three cells, each written and read back. A plain unit command opens the reader anew for each
    // step; here one opening serves all six.
    EXPECT_EQ(desk().exchanges, 6);
    EXPECT_EQ(desk().virtualMs, 0);
    EXPECT_EQ(desk().count(Event::Open), 1);
    EXPECT_EQ(desk().count(Event::Close), 1);
}

struct ControlNumberRow {
    const char* name;
    std::string typed;
    bool increment;
    // The code is the number as two hex digits, while the name keeps the text as typed: 031 gives
    // 1F, Control 031 and then 32.
    std::string code, unitName, after;
};

class ControlNumberText : public UnitSetup, public ::testing::WithParamInterface<ControlNumberRow> {};

TEST_P(ControlNumberText, GivesCodeNameAndNextNumber)
{
    const ControlNumberRow& row = GetParam();
    ui.clock = "12:34:56";
    ui.controlNumber = row.typed;
    ui.increment = row.increment;
    click(UnitButton::Control);
    EXPECT_EQ(cell(0x05), row.code + "123500");
    EXPECT_EQ(ui.unitName, row.unitName);
    EXPECT_EQ(ui.controlNumber, row.after);
}

// Empty text, or text that is no number, gives code 01 and leaves 1, not 2, as the next number.
// 255 is the most a byte holds, so it stays instead of stepping to 256. 241 has the same code as
// the Start button, F1, and differs in the unit name.
INSTANTIATE_TEST_SUITE_P(
    Rows, ControlNumberText,
    ::testing::Values(ControlNumberRow{"Empty", "", true, "01", "Control ", "1"},
                      ControlNumberRow{"LeadingZero", "031", true, "1F", "Control 031", "32"},
                      ControlNumberRow{"Zero", "0", true, "00", "Control 0", "1"},
                      ControlNumberRow{"Highest", "255", true, "FF", "Control 255", "255"},
                      ControlNumberRow{"BelowHighest", "254", true, "FE", "Control 254", "255"},
                      ControlNumberRow{"Code241", "241", true, "F1", "Control 241", "242"},
                      ControlNumberRow{"NotANumber", "x7", true, "01", "Control x7", "1"},
                      ControlNumberRow{"NoIncrement", "31", false, "1F", "Control 31", "31"}),
    RowName());

struct RefusedNumberRow {
    const char* name;
    std::string typed;
};

class NumberTheCodeByteCannotCarry : public UnitSetup,
                                     public ::testing::WithParamInterface<RefusedNumberRow> {};

// Unlike x7, which falls back to code 01, these numbers stop the setup before the reader is
// touched, and the typed text stays in place.
TEST_P(NumberTheCodeByteCannotCarry, IsRefused)
{
    const RefusedNumberRow& row = GetParam();
    ui.controlNumber = row.typed;
    click(UnitButton::Control);
    EXPECT_TRUE(desk().log.empty()); // not even opened
    EXPECT_EQ(cell(0x04), "05000000");
    EXPECT_FALSE(ui.visible);
    EXPECT_EQ(ui.controlNumber, row.typed);
}

// 287 cut to its low byte would be 1F, the code of 31, so a truncating conversion would show up
// here. 99999999999 does not fit an int, yet must not be taken for text that is no number.
INSTANTIATE_TEST_SUITE_P(Rows, NumberTheCodeByteCannotCarry,
                         ::testing::Values(RefusedNumberRow{"OnePastHighest", "256"},
                                           RefusedNumberRow{"Over255", "287"},
                                           RefusedNumberRow{"Thousand", "1000"},
                                           RefusedNumberRow{"Negative", "-5"},
                                           RefusedNumberRow{"TooBigFor32Bits", "99999999999"}),
                         RowName());

struct FailedCellRow {
    const char* name;
    int protectedCell;
    std::string cell04, cell05, cell06;
    // Two for each cell reached, a write and a read back, so the count tells where the setup
    // stopped.
    int exchanges;
};

class FailedCell : public UnitSetup, public ::testing::WithParamInterface<FailedCellRow> {};

TEST_P(FailedCell, StopsWithNothingShownAndEarlierCellsWritten)
{
    const FailedCellRow& row = GetParam();
    ui.clock = "12:34:56";
    // The protected cell keeps its old word, so its read back differs and the setup ends there.
    // Cells written before it are not put back: with cell 05 protected, cell 04 already holds
    // 00010000.
    desk().writeProtectedCells = {row.protectedCell};
    click(UnitButton::Clear);
    EXPECT_EQ(cell(0x04), row.cell04);
    EXPECT_EQ(cell(0x05), row.cell05);
    EXPECT_EQ(cell(0x06), row.cell06);
    EXPECT_EQ(desk().exchanges, row.exchanges);
    expectNothingShown(row.name);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FailedCell,
    ::testing::Values(FailedCellRow{"Cell04", 0x04, "05000000", "1F101010", "00000000", 2},
                      FailedCellRow{"Cell05", 0x05, "00010000", "1F101010", "00000000", 4},
                      FailedCellRow{"Cell06", 0x06, "00010000", "F3123500", "00000000", 6}),
    RowName());

// FailedCell clicks Clear, which does not step the number. Control does, so this checks that the
// step to 32 waits until the last cell has read back.
TEST_F(UnitSetup, FailedControlSetupLeavesTheNumberWhereItWas)
{
    desk().writeProtectedCells = {0x06};
    click(UnitButton::Control);
    expectNothingShown("control");
}

TEST_F(UnitSetup, NoCardShowsNothing)
{
    desk().takeCard();
    click(UnitButton::Control);
    expectNothingShown("no card");
}

TEST_F(UnitSetup, NoReaderShowsNothing)
{
    desk().devices.clear();
    click(UnitButton::Control);
    EXPECT_EQ(desk().exchanges, 0);
    expectNothingShown("no reader");
}

struct MonitorSizeRow {
    const char* name;
    int groupWidth, groupHeight;
    MonitorLayout layout;
};

class MonitorSize : public UnitSetup, public ::testing::WithParamInterface<MonitorSizeRow> {};

// In these rows the height is the group's plus 20, the name's height a quarter of that, its font a
// twelfth and the count's font a third, all rounded down: 193 gives 213, 53, 17 and 71.
TEST_P(MonitorSize, FollowsTheUnitGroup)
{
    const MonitorSizeRow& row = GetParam();
    const MonitorLayout layout = MonitorLayoutFor(row.groupWidth, row.groupHeight);
    EXPECT_EQ(layout.width, row.layout.width);
    EXPECT_EQ(layout.height, row.layout.height);
    EXPECT_EQ(layout.unitNameHeight, row.layout.unitNameHeight);
    EXPECT_EQ(layout.unitNameFontPoints, row.layout.unitNameFontPoints);
    EXPECT_EQ(layout.countFontPoints, row.layout.countFontPoints);
}

INSTANTIATE_TEST_SUITE_P(Rows, MonitorSize,
                         ::testing::Values(MonitorSizeRow{"DesignSize", 280, 193, {280, 213, 53, 17, 71}},
                                           MonitorSizeRow{"Larger", 400, 300, {400, 320, 80, 26, 106}},
                                           MonitorSizeRow{"Small", 150, 40, {150, 60, 15, 5, 20}}),
                         RowName());

TEST_F(UnitSetup, MonitorIsToldTheUnitAndItsTimeOnce)
{
    ui.clock = "12:34:56";
    click(UnitButton::Control);
    const std::vector<std::string> expected = {"started Control 31 until 12:35:00"};
    EXPECT_EQ(ui.trace, expected);
}

TEST_F(UnitSetup, NewSetupWhileTheMonitorShowsStartsTheCountAgain)
{
    ui.clock = "10:00:00";
    click(UnitButton::Control);
    // The unit time is 10:00:04, so these ticks show 3, 2, 1 and 0, and the last one signals.
    for (const std::string t : {"10:00:01", "10:00:02", "10:00:03", "10:00:04"})
        tick(t);
    ASSERT_EQ(ui.count, "0");
    ASSERT_EQ(ui.colour, "lime");
    ASSERT_EQ(desk().signals, 1);

    click(UnitButton::Finish);
    EXPECT_TRUE(ui.visible);
    EXPECT_EQ(ui.unitName, "Finish");
    // The last tick left 10:00:04 on the window's clock, and the new unit time is four seconds
    // after that, not after the 10:00:00 of the first setup.
    EXPECT_EQ(ui.unitTime, "10:00:08");
    EXPECT_EQ(ui.count, "3");
    EXPECT_EQ(ui.colour, "yellow");

    // Three seconds before 10:00:08, so the count is still 3; the first countdown, if it were
    // still running, would be past zero and hidden.
    tick("10:00:05");
    EXPECT_EQ(ui.count, "3");
    EXPECT_TRUE(ui.visible);
    EXPECT_EQ(desk().signals, 1);
}

struct MidnightRow {
    const char* name;
    std::string clock, unitTime;
};

class SetupJustBeforeMidnight : public UnitSetup, public ::testing::WithParamInterface<MidnightRow> {};

TEST_P(SetupJustBeforeMidnight, GivesAUnitTimeWithinTheDay)
{
    const MidnightRow& row = GetParam();
    ui.clock = row.clock;
    click(UnitButton::Finish);
    EXPECT_EQ(ui.unitTime, row.unitTime);
    // Drops the colons from the expected unit time: 00:00:03 gives F0000003.
    EXPECT_EQ(cell(0x05),
              "F0" + row.unitTime.substr(0, 2) + row.unitTime.substr(3, 2) + row.unitTime.substr(6, 2));
}

INSTANTIATE_TEST_SUITE_P(Rows, SetupJustBeforeMidnight,
                         ::testing::Values(MidnightRow{"LastSecondsOfTheDay", "23:59:55", "23:59:59"},
                                           MidnightRow{"AtMidnight", "23:59:56", "00:00:00"},
                                           MidnightRow{"IntoTheNewDay", "23:59:58", "00:00:02"},
                                           MidnightRow{"LastSecond", "23:59:59", "00:00:03"}),
                         RowName());

// One countdown, tick by tick: a sequence rather than separate rows.
TEST_F(UnitSetup, CountdownRunsIntoTheNewDay)
{
    ui.clock = "23:59:59";
    click(UnitButton::Finish);
    ASSERT_EQ(ui.unitTime, "00:00:03");
    // The count is the seconds left to 00:00:03, across midnight. Zero is still shown; one second
    // later the count is -1 and the monitor hides.
    const struct {
        std::string time, count;
        bool visible;
    } ticks[] = {
        {"00:00:00", "3", true}, {"00:00:01", "2", true},   {"00:00:02", "1", true},
        {"00:00:03", "0", true}, {"00:00:04", "-1", false},
    };
    for (const auto& t : ticks) {
        tick(t.time);
        EXPECT_EQ(ui.count, t.count) << t.time;
        EXPECT_EQ(ui.visible, t.visible) << t.time;
    }
    EXPECT_EQ(desk().signals, 1);
}

// An earlier countdown reaches 0 while the card is being written: the tick comes
// in through the events that the first write lets run, and its signal waits for
// the setup to end. It belongs to that countdown: a setup that shows a new one
// drops it, as it would come while the monitor counts from 3 and be taken for the
// new cue; a setup that fails leaves the countdown, and the signal follows.
struct ZeroSignalRow {
    const char* name;
    std::vector<int> protectedCells;
    int signals;
    std::string count;
    std::string colour;
    int opens; // the setup's, and the signal's when it is given
};

class ZeroSignalDuringASetup : public UnitSetup, public ::testing::WithParamInterface<ZeroSignalRow> {};

TEST_P(ZeroSignalDuringASetup, WaitsAndIsDroppedWhenTheCountdownIsReplaced)
{
    const ZeroSignalRow& row = GetParam();
    desk().writeProtectedCells = row.protectedCells;
    // The old countdown ends at the very time the clock gives, so a single tick takes it to 0.
    ui.countdown.start(UnitButton::Control, "10:00:00");
    ui.clock = "10:00:00";
    clock.plan({At("10:00:00")});
    bool ticked = false;
    // Events may run more than once in a setup; the flag lets only the first run tick, while the
    // reader is still in use.
    onEvents = [&] {
        if (ticked)
            return;
        ticked = true;
        ui.tick(gate, clock);
        EXPECT_EQ(ui.count, "0");
        EXPECT_EQ(desk().signals, 0);
        EXPECT_EQ(gate.queuedOperations(), 1u);
        EXPECT_NE(connection.Device, nullptr); // the setup keeps its reader
    };
    click(UnitButton::Clear);

    // The checks inside the hook prove nothing if it never ran, so the test stops here in that
    // case.
    ASSERT_TRUE(ticked);
    EXPECT_EQ(cell(0x04), "00010000");
    EXPECT_EQ(cell(0x05), "F3100004");
    EXPECT_EQ(ui.count, row.count);
    EXPECT_EQ(ui.colour, row.colour);
    EXPECT_EQ(desk().signals, row.signals);
    EXPECT_EQ(gate.queuedOperations(), 0u);
    EXPECT_EQ(desk().openHandles(), 0);

    // The setup's reader stayed open up to its last read; only then did a signal
    // open the reader anew.
    const auto& log = desk().log;
    const auto indexOf = [&](Event::Kind kind, bool last) {
        std::ptrdiff_t found = -1;
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].kind == kind && (last || found < 0))
                found = static_cast<std::ptrdiff_t>(i);
        return found;
    };
    // The first close coming after the last read shows that one opening carried the whole setup.
    EXPECT_GT(indexOf(Event::Close, false), indexOf(Event::Read, true));
    EXPECT_EQ(desk().count(Event::Open), row.opens);
    if (row.signals > 0) {
        EXPECT_EQ(desk().writtenReports().back().at(3), 0x03); // the signal comes last
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ZeroSignalDuringASetup,
                         ::testing::Values(ZeroSignalRow{"NewCountdownShown", {}, 0, "3", "yellow", 1},
                                           ZeroSignalRow{"SetupFailedAtCell06", {0x06}, 1, "0", "lime", 2}),
                         RowName());
