// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "desk_test.h"
#include "fake_window.h"

#include "gate/gated_operations.h"
#include "units/clock_countdown.h"

#include <string>
#include <vector>

using namespace qtx;

namespace {} // namespace

// Drives the window's clock tick by hand and checks what it shows, when it signals the reader and
// how it re-arms its timer. A test starts the countdown, plans the clock's readings and runs a
// tick; the window notes each change in its trace, while the simulated desk counts signals. Event
// processing is noted in the same trace, so its place in the order can be checked too.
class ClockCountdown : public DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        onEvents = [this] { ui.trace.push_back("events"); };
    }
    void tick(const std::string& hhmmss)
    {
        clock.plan({At(hhmmss)});
        ui.tick(gate, clock);
    }
    // The countdown as a setup leaves it.
    void showMonitorFor(const std::string& unitTime) { ui.countdown.start(UnitButton::Clear, unitTime); }

    FakeWindow ui;
    SettableClock clock;
};

TEST_F(ClockCountdown, HiddenMonitorTickSetsOnlyTheClockAndReArmsJustAfterTheNextSecond)
{
    // A tick reads the clock twice: the first reading gives the text, the second the wait, 1020
    // minus its milliseconds. At .400 that is 620, which lands 20 ms into the next second. In the
    // second row the second changes between the readings, so the text stays 10:15:30 but the wait
    // is 1020.
    const struct {
        LocalTime first, second;
        std::string clockText;
        int interval;
    } cases[] = {
        {At("10:15:30", 400), At("10:15:30", 400), "10:15:30", 620},
        {At("10:15:30", 400), At("10:15:31", 0), "10:15:30", 1020},
        {At("10:15:30", 400), At("10:15:30", 999), "10:15:30", 21},
        {At("00:00:00", 0), At("00:00:00", 1), "00:00:00", 1019},
        {At("23:59:59", 999), At("23:59:59", 999), "23:59:59", 21},
    };
    for (const auto& c : cases) {
        ui.trace.clear();
        clock.plan({c.first, c.second});
        ui.tick(gate, clock);
        // The timer is stopped first and started last, so it cannot fire again while events are
        // processed in between.
        const std::vector<std::string> expected = {"stop", "clock " + c.clockText, "events",
                                                   "start " + std::to_string(c.interval)};
        EXPECT_EQ(ui.trace, expected) << c.clockText << " / " << c.interval;
    }
    EXPECT_TRUE(desk().log.empty()); // the reader is not touched
}

TEST_F(ClockCountdown, CountsDownSignalsOnceAtZeroAndHidesOnTheNextTick)
{
    showMonitorFor("10:15:34");
    // The count is the unit's time minus the clock's, so 34 - 31 gives 3. The tick at -1 still
    // writes its count before hiding, and the signal total stays at 1.
    const struct {
        std::string time, count;
        std::string colour;
        int signals;
        bool visible;
    } ticks[] = {
        {"10:15:31", "3", "yellow", 0, true}, {"10:15:32", "2", "yellow", 0, true},
        {"10:15:33", "1", "yellow", 0, true}, {"10:15:34", "0", "lime", 1, true},
        {"10:15:35", "-1", "lime", 1, false},
    };
    for (const auto& t : ticks) {
        tick(t.time);
        EXPECT_EQ(ui.clock, t.time);
        EXPECT_EQ(ui.count, t.count) << t.time;
        EXPECT_EQ(ui.colour, t.colour) << t.time;
        EXPECT_EQ(desk().signals, t.signals) << t.time;
        EXPECT_EQ(ui.visible, t.visible) << t.time;
    }
    // The signal must leave no connection to the reader open behind it.
    EXPECT_EQ(connection.Device, nullptr);
    EXPECT_EQ(desk().openHandles(), 0);

    // Once hidden the monitor keeps its lime count and is left alone.
    ui.trace.clear();
    tick("10:15:36");
    EXPECT_EQ(ui.trace, (std::vector<std::string>{"stop", "clock 10:15:36", "events", "start 1020"}));
    EXPECT_EQ(ui.colour, "lime");
    EXPECT_EQ(desk().signals, 1);
}

TEST_F(ClockCountdown, ZeroTickTurnsLimeAndSignalsWithinTheTick)
{
    showMonitorFor("10:15:34");
    // Starting the countdown writes its own trace entry, which would spoil the exact comparison.
    ui.trace.clear();
    tick("10:15:34");
    const std::vector<std::string> expected = {"stop", "clock 10:15:34", "count 0",
                                               "lime", "events",         "start 1020"};
    EXPECT_EQ(ui.trace, expected);
    EXPECT_EQ(desk().signals, 1);
}

// Lime and the signal hang on a count of exactly 0. Here it goes from 34 - 33 = 1 straight to 34 -
// 35 = -1, so the monitor hides while still yellow.
TEST_F(ClockCountdown, TickThatMissesZeroHidesWithoutSignal)
{
    showMonitorFor("10:15:34");
    tick("10:15:33");
    EXPECT_EQ(ui.count, "1");
    tick("10:15:35");
    EXPECT_FALSE(ui.visible);
    EXPECT_EQ(ui.colour, "yellow");
    EXPECT_EQ(desk().signals, 0);
}

TEST_F(ClockCountdown, WithoutReaderTheCountGoesOn)
{
    // With no device to signal, the zero must still be shown and the next tick must still hide the
    // monitor.
    desk().devices.clear();
    showMonitorFor("10:15:34");
    tick("10:15:34");
    EXPECT_EQ(ui.count, "0");
    EXPECT_TRUE(ui.visible);
    tick("10:15:35");
    EXPECT_FALSE(ui.visible);
    EXPECT_EQ(desk().signals, 0);
}

TEST_F(ClockCountdown, CountsAcrossMidnight)
{
    // Differences beyond half a day wrap by 86400 seconds: 00:00:02 seen at 23:59:59 is 2 - 86399
    // = -86397, which becomes 3, and 23:59:59 seen at 00:00:01 is 86398, which becomes -2. The
    // last two rows mark the edges that must not wrap, 43199 and -43200.
    const struct {
        std::string unitTime;
        std::vector<std::string> ticks, counts;
        int signals;
    } cases[] = {
        {"00:00:02",
         {"23:59:59", "00:00:00", "00:00:01", "00:00:02", "00:00:03"},
         {"3", "2", "1", "0", "-1"},
         1},
        {"00:00:00", {"23:59:57", "23:59:59", "00:00:00", "00:00:01"}, {"3", "1", "0", "-1"}, 1},
        // Passed just before midnight: gone at once, not a day away.
        {"23:59:59", {"00:00:01"}, {"-2"}, 0},
        // Far apart on the same day stays as it is.
        {"18:00:00", {"06:00:01"}, {"43199"}, 0},
        {"06:00:00", {"18:00:00"}, {"-43200"}, 0},
    };
    for (const auto& c : cases) {
        // Signals are compared per row, so the desk's count must start from zero each time.
        desk().reset();
        showMonitorFor(c.unitTime);
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            tick(c.ticks[i]);
            EXPECT_EQ(ui.count, c.counts[i]) << c.unitTime << " at " << c.ticks[i];
            // The first negative count is also the tick that hides the monitor, so the sign alone
            // tells the expected visibility.
            EXPECT_EQ(ui.visible, c.counts[i][0] != '-') << c.unitTime << " at " << c.ticks[i];
        }
        EXPECT_EQ(desk().signals, c.signals) << c.unitTime;
    }
}
