// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "monitor_layout.h"

#include <QWidget>

#include <cstdint>
#include <string>

class QLabel;

namespace qtx {

// Colour of the count on the countdown monitor: yellow while it counts down,
// lime from the moment it reaches 0.
enum class CountColour { Yellow, Lime };

// 0xRRGGBB of a count colour.
constexpr std::uint32_t CountColourRgb(CountColour colour)
{
    return colour == CountColour::Lime ? 0x00FF00u : 0xFFFF00u;
}

// The countdown monitor: the unit's name, the seconds left until the unit time,
// and the unit time. Borderless; filled and shown by a unit setup, centred over
// the main window, hidden by the clock when the count has run out.
class TSetUnitMonitor : public QWidget {
    Q_OBJECT
public:
    // owner: the window the monitor stays above and is shown centred over.
    explicit TSetUnitMonitor(QWidget* owner = nullptr);

    void setUnitNameText(const std::string& text);
    void setUnitTimeText(const std::string& text);
    std::string unitTimeText() const;
    void setCountText(const std::string& text);
    void setCountColour(CountColour colour);
    void applyLayout(const MonitorLayout& layout);
    void showMonitor();
    void hideMonitor();
    bool monitorVisible() const;

private:
    void setCountColour(const QColor& colour);
    static void setPanelFontPoints(QLabel* panel, int points);

    QLabel* UnitName;
    QLabel* CountDown;
    QLabel* UnitTime;
};

extern TSetUnitMonitor* SetUnitMonitor;

} // namespace qtx
