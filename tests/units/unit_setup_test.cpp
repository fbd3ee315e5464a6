#include "desk_test.h"
#include "fake_window.h"

#include "card/card_memory.h"
#include "units/clock_countdown.h"
#include "units/unit_setup.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace qtx;
using desk::Event;

namespace {

const char* nameOf(UnitButton b)
{
    switch (b) {
    case UnitButton::Control:
        return "Control";
    case UnitButton::Clear:
        return "Clear";
    case UnitButton::Start:
        return "Start";
    case UnitButton::Finish:
        return "Finish";
    }
    return "";
}

} // namespace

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
        session.runOrQueue([&] { SetAsControlClick(session, ui, ui, button); });
    }
    void tick(const std::string& hhmmss)
    {
        clock.plan({At(hhmmss)});
        MainTimerTimer(session, ui, ui, clock);
    }
    std::string cell(int address) const { return desk().card->cellText(address); }

    void expectNothingShown(const std::string& context)
    {
        EXPECT_FALSE(ui.visible) << context;
        EXPECT_EQ(ui.unitName, "UnitName") << context;
        EXPECT_EQ(ui.unitTime, "UnitTime") << context;
        EXPECT_EQ(ui.controlNumber, "31") << context;
        EXPECT_EQ(ui.focusRequests, 0) << context;
        EXPECT_EQ(session.Device, nullptr) << context;
        EXPECT_EQ(desk().openHandles(), 0) << context;
    }

    FakeWindow ui;
    SettableClock clock;
};

TEST_F(UnitSetup, WritesTheSetupCardAndShowsTheCountdown)
{
    const struct {
        UnitButton button;
        std::string clock, unitTime, cell05, name, numberAfter;
        int focus;
    } cases[] = {
        {UnitButton::Control, "12:34:56", "12:35:00", "1F123500", "Control 31", "32", 1},
        {UnitButton::Clear, "08:00:00", "08:00:04", "F3080004", "Clear", "31", 0},
        {UnitButton::Start, "09:59:58", "10:00:02", "F1100002", "Start", "31", 0},
        {UnitButton::Finish, "17:45:30", "17:45:34", "F0174534", "Finish", "31", 0},
    };
    for (const auto& c : cases) {
        SetUp();
        ui = FakeWindow{};
        ui.clock = c.clock;
        click(c.button);
        const std::string context = nameOf(c.button);
        EXPECT_EQ(cell(0x04), "00010000") << context;
        EXPECT_EQ(cell(0x05), c.cell05) << context;
        EXPECT_EQ(cell(0x06), "00250000") << context;
        EXPECT_TRUE(ui.visible) << context;
        EXPECT_EQ(ui.unitName, c.name) << context;
        EXPECT_EQ(ui.unitTime, c.unitTime) << context;
        EXPECT_EQ(ui.count, "3") << context;
        EXPECT_EQ(ui.colour, CountColour::Yellow) << context;
        EXPECT_EQ(ui.controlNumber, c.numberAfter) << context;
        EXPECT_EQ(ui.focusRequests, c.focus) << context;
        EXPECT_EQ(session.Device, nullptr) << context;
        EXPECT_EQ(desk().openHandles(), 0) << context;
        EXPECT_EQ(desk().signals, 0) << context; // the signal waits for the countdown
    }
}

TEST_F(UnitSetup, ClickToCountdownTakesSixExchangesOverOneReaderWithoutWaiting)
{
    click(UnitButton::Control);
    EXPECT_EQ(ui.count, "3");
    EXPECT_TRUE(ui.visible);
    EXPECT_EQ(desk().exchanges, 6);
    EXPECT_EQ(desk().virtualMs, 0);
    EXPECT_EQ(desk().count(Event::Open), 1);
    EXPECT_EQ(desk().count(Event::Close), 1);
}

TEST_F(UnitSetup, ControlNumberTextGivesCodeNameAndNextNumber)
{
    const struct {
        std::string typed;
        bool increment;
        std::string code, name, after;
    } cases[] = {
        {"", true, "01", "Control ", "1"},         {"031", true, "1F", "Control 031", "32"},
        {"0", true, "00", "Control 0", "1"},       {"255", true, "FF", "Control 255", "255"},
        {"254", true, "FE", "Control 254", "255"}, {"241", true, "F1", "Control 241", "242"},
        {"x7", true, "01", "Control x7", "1"},     {"31", false, "1F", "Control 31", "31"},
    };
    for (const auto& c : cases) {
        SetUp();
        ui = FakeWindow{};
        ui.clock = "12:34:56";
        ui.controlNumber = c.typed;
        ui.increment = c.increment;
        click(UnitButton::Control);
        EXPECT_EQ(cell(0x05), c.code + "123500") << '"' << c.typed << '"';
        EXPECT_EQ(ui.unitName, c.name) << '"' << c.typed << '"';
        EXPECT_EQ(ui.controlNumber, c.after) << '"' << c.typed << '"';
        EXPECT_EQ(ui.focusRequests, 1) << '"' << c.typed << '"';
    }
}

TEST_F(UnitSetup, NumberTheCodeByteCannotCarryIsRefused)
{
    for (const std::string typed : {"256", "287", "1000", "-5", "99999999999"}) {
        SetUp();
        ui = FakeWindow{};
        ui.controlNumber = typed;
        click(UnitButton::Control);
        EXPECT_TRUE(desk().log.empty()) << typed; // not even opened
        EXPECT_EQ(cell(0x04), "05000000") << typed;
        EXPECT_FALSE(ui.visible) << typed;
        EXPECT_EQ(ui.controlNumber, typed);
        EXPECT_EQ(ui.focusRequests, 0) << typed;
    }
}

TEST_F(UnitSetup, FailedCellStopsWithNothingShownAndEarlierCellsWritten)
{
    const struct {
        std::string context;
        int protectedCell;
        std::string cell04, cell05, cell06;
        int exchanges;
    } cases[] = {
        {"cell 04 fails", 0x04, "05000000", "1F101010", "00000000", 2},
        {"cell 05 fails", 0x05, "00010000", "1F101010", "00000000", 4},
        {"cell 06 fails", 0x06, "00010000", "F3123500", "00000000", 6},
    };
    for (const auto& c : cases) {
        SetUp();
        ui = FakeWindow{};
        ui.clock = "12:34:56";
        desk().writeProtectedCells = {c.protectedCell};
        click(UnitButton::Clear);
        EXPECT_EQ(cell(0x04), c.cell04) << c.context;
        EXPECT_EQ(cell(0x05), c.cell05) << c.context;
        EXPECT_EQ(cell(0x06), c.cell06) << c.context;
        EXPECT_EQ(desk().exchanges, c.exchanges) << c.context;
        expectNothingShown(c.context);
    }

    // A failed Control setup leaves the number where it was.
    SetUp();
    ui = FakeWindow{};
    desk().writeProtectedCells = {0x06};
    click(UnitButton::Control);
    expectNothingShown("control");
}

TEST_F(UnitSetup, NoCardOrNoReaderShowsNothing)
{
    desk().takeCard();
    click(UnitButton::Control);
    expectNothingShown("no card");

    SetUp();
    ui = FakeWindow{};
    desk().devices.clear();
    click(UnitButton::Control);
    EXPECT_EQ(desk().exchanges, 0);
    expectNothingShown("no reader");
}

TEST_F(UnitSetup, MonitorTakesItsSizeFromTheUnitGroup)
{
    const struct {
        int groupWidth, groupHeight;
        MonitorLayout layout;
    } cases[] = {
        {280, 193, {280, 213, 53, 17, 71}},
        {400, 300, {400, 320, 80, 26, 106}},
        {150, 40, {150, 60, 15, 5, 20}},
    };
    for (const auto& c : cases) {
        SetUp();
        ui = FakeWindow{};
        ui.groupWidth = c.groupWidth;
        ui.groupHeight = c.groupHeight;
        click(UnitButton::Start);
        const std::string context = std::to_string(c.groupWidth) + "x" + std::to_string(c.groupHeight);
        EXPECT_EQ(ui.width, c.layout.width) << context;
        EXPECT_EQ(ui.height, c.layout.height) << context;
        EXPECT_EQ(ui.unitNameHeight, c.layout.unitNameHeight) << context;
        EXPECT_EQ(ui.unitNamePoints, c.layout.unitNameFontPoints) << context;
        EXPECT_EQ(ui.countPoints, c.layout.countFontPoints) << context;
    }
}

TEST_F(UnitSetup, MonitorIsFilledBeforeItIsShown)
{
    ui.clock = "12:34:56";
    click(UnitButton::Control);
    const std::vector<std::string> expected = {"name Control 31", "unit time 12:35:00", "yellow", "count 3",
                                               "show"};
    EXPECT_EQ(ui.trace, expected);
}

TEST_F(UnitSetup, NewSetupWhileTheMonitorShowsStartsTheCountAgain)
{
    ui.clock = "10:00:00";
    click(UnitButton::Control);
    for (const std::string t : {"10:00:01", "10:00:02", "10:00:03", "10:00:04"})
        tick(t);
    ASSERT_EQ(ui.count, "0");
    ASSERT_EQ(ui.colour, CountColour::Lime);
    ASSERT_EQ(desk().signals, 1);

    click(UnitButton::Finish);
    EXPECT_TRUE(ui.visible);
    EXPECT_EQ(ui.unitName, "Finish");
    EXPECT_EQ(ui.unitTime, "10:00:08");
    EXPECT_EQ(ui.count, "3");
    EXPECT_EQ(ui.colour, CountColour::Yellow);

    tick("10:00:05");
    EXPECT_EQ(ui.count, "3");
    EXPECT_TRUE(ui.visible);
    EXPECT_EQ(desk().signals, 1);
}

TEST_F(UnitSetup, SetupJustBeforeMidnightCountsDownIntoTheNewDay)
{
    const struct {
        std::string clock, unitTime;
    } cases[] = {
        {"23:59:55", "23:59:59"},
        {"23:59:56", "00:00:00"},
        {"23:59:58", "00:00:02"},
        {"23:59:59", "00:00:03"},
    };
    for (const auto& c : cases) {
        SetUp();
        ui = FakeWindow{};
        ui.clock = c.clock;
        click(UnitButton::Finish);
        EXPECT_EQ(ui.unitTime, c.unitTime) << c.clock;
        EXPECT_EQ(cell(0x05),
                  "F0" + c.unitTime.substr(0, 2) + c.unitTime.substr(3, 2) + c.unitTime.substr(6, 2))
            << c.clock;
    }

    ASSERT_EQ(ui.unitTime, "00:00:03");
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

TEST_F(UnitSetup, ZeroSignalDuringASetupWaitsUntilTheSetupHasEnded)
{
    // An earlier countdown reaches 0 while the card is being written: the tick
    // comes in through the events that the first write lets run.
    ui.visible = true;
    ui.unitTime = "10:00:00";
    ui.colour = CountColour::Yellow;
    ui.clock = "10:00:00";
    clock.plan({At("10:00:00")});
    bool ticked = false;
    onEvents = [&] {
        if (ticked)
            return;
        ticked = true;
        MainTimerTimer(session, ui, ui, clock);
        EXPECT_EQ(ui.count, "0");
        EXPECT_EQ(desk().signals, 0);
        EXPECT_EQ(session.queuedOperations(), 1u);
        EXPECT_NE(session.Device, nullptr); // the setup keeps its reader
    };
    click(UnitButton::Clear);

    ASSERT_TRUE(ticked);
    EXPECT_EQ(cell(0x04), "00010000");
    EXPECT_EQ(cell(0x05), "F3100004");
    EXPECT_EQ(cell(0x06), "00250000");
    EXPECT_EQ(ui.count, "3");
    EXPECT_EQ(ui.colour, CountColour::Yellow);
    EXPECT_EQ(desk().signals, 1);
    EXPECT_EQ(session.queuedOperations(), 0u);

    // The setup's reader stayed open up to its last read; only then did the
    // signal open the reader anew.
    const auto& log = desk().log;
    const auto indexOf = [&](Event::Kind kind, bool last) {
        std::ptrdiff_t found = -1;
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].kind == kind && (last || found < 0))
                found = static_cast<std::ptrdiff_t>(i);
        return found;
    };
    EXPECT_GT(indexOf(Event::Close, false), indexOf(Event::Read, true));
    EXPECT_EQ(desk().count(Event::Open), 2);
    EXPECT_EQ(desk().writtenReports().back().at(3), 0x03); // the signal comes last
}
