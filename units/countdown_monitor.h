#pragma once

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

// The countdown monitor's size, from the size of the unit group.
struct MonitorLayout {
    int width = 0;
    int height = 0;
    int unitNameHeight = 0;
    int unitNameFontPoints = 0;
    int countFontPoints = 0;
};

// The countdown monitor, as the unit setup fills and shows it and the clock
// counts it down and hides it.
class CountdownMonitorUi {
public:
    virtual ~CountdownMonitorUi() = default;

    virtual void setUnitNameText(const std::string& text) = 0;
    virtual void setUnitTimeText(const std::string& text) = 0;
    virtual std::string unitTimeText() const = 0;
    virtual void setCountText(const std::string& text) = 0;
    virtual void setCountColour(CountColour colour) = 0;
    virtual void applyLayout(const MonitorLayout& layout) = 0;
    virtual void showMonitor() = 0;
    virtual void hideMonitor() = 0;
    virtual bool monitorVisible() const = 0;
};

} // namespace qtx
