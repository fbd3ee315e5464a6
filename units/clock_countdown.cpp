#include "units/clock_countdown.h"

#include "card/time_text.h"
#include "reader/connection.h"
#include "text/decimal_text.h"

namespace qtx {

namespace {

// Marks the zero signal while it waits behind a reader operation.
constexpr std::string_view ZeroSignalTag = "countdown zero signal";

// Whole seconds from now until target, both times of day. A difference of more
// than half a day either way lies across midnight, so a unit time of 00:00:02
// is 3 s away at 23:59:59 and one of 23:59:59 has passed at 00:00:01.
std::int32_t secondsUntil(std::int32_t target, std::int32_t now)
{
    std::int32_t difference = (target - now) % MsPerDay;
    if (difference > MsPerDay / 2)
        difference -= MsPerDay;
    else if (difference < -MsPerDay / 2)
        difference += MsPerDay;
    return difference / 1000;
}

void countDown(ReaderSession& session, CountdownMonitorUi& ui, std::int32_t now)
{
    const std::int32_t remaining = secondsUntil(TimeTextToMs(ui.unitTimeText()), now);
    ui.setCountText(DecimalText(remaining));
    if (remaining == 0) {
        ui.setCountColour(CountColour::Lime);
        // A reader operation in progress keeps its reader; the signal follows it.
        session.runOrQueue([s = &session] { SignalReader(*s); }, std::string(ZeroSignalTag));
    }
    if (remaining < 0)
        ui.hideMonitor();
}

// The next tick falls about 20 ms after the next change of second.
int intervalToNextSecond(const Clock& clock)
{
    return 1020 - clock.now().millisecond;
}

} // namespace

void TickClock(ReaderSession& session, ClockUi& ui, CountdownMonitorUi& monitor, const Clock& clock)
{
    ui.disableTimer();
    const std::int32_t now = CurrentTimeOfDayMs(clock);
    ui.setClockText(MsToTimeText(now));
    if (monitor.monitorVisible())
        countDown(session, monitor, now);
    ui.letEventsRun();
    ui.setTimerInterval(intervalToNextSecond(clock));
    ui.enableTimer();
}

void ReplaceCountdown(ReaderSession& session)
{
    session.dropQueued(ZeroSignalTag);
}

} // namespace qtx
