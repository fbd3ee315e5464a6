#pragma once

#include "card/clock.h"
#include "reader/reader_session.h"

#include <cstdint>
#include <string>

namespace qtx {

// Colour of the count on the countdown monitor: yellow while it counts down,
// lime from the moment it reaches 0.
enum class CountColour { Yellow, Lime };

// 0xRRGGBB of a count colour.
constexpr std::uint32_t CountColourRgb(CountColour colour)
{
    return colour == CountColour::Lime ? 0x00FF00u : 0xFFFF00u;
}

// What the clock tick needs from the main window and its countdown monitor.
class ClockUi {
public:
    virtual ~ClockUi() = default;

    virtual void disableTimer() = 0;
    virtual void setTimerInterval(int ms) = 0;
    virtual void enableTimer() = 0;
    virtual void setClockText(const std::string& text) = 0;
    virtual bool monitorVisible() const = 0;
    virtual std::string unitTimeText() const = 0;
    virtual void setCountText(const std::string& text) = 0;
    virtual void setCountColour(CountColour colour) = 0;
    virtual void hideMonitor() = 0;
    virtual void letEventsRun() = 0;
};

// One tick of the main timer: renews the clock text, counts the monitor down to
// its unit time (signalling at 0, hiding once the time has passed) and re-arms
// the timer to fire just after the next change of second.
void MainTimerTimer(ReaderSession& session, ClockUi& ui, const Clock& clock);

} // namespace qtx
