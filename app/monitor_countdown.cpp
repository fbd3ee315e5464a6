// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "monitor_countdown.h"

#include <QGroupBox>

#include <utility>

namespace qtx {

// Turns countdown events into changes on the monitor, which it does not own: the start fills in
// texts, colour and size before showing it, each count replaces the number, zero turns it lime,
// and the end hides it.
MonitorCountdown::MonitorCountdown(TSetUnitMonitor& monitor, const QGroupBox& unitGroup, UnitName unitName)
    : monitor_(monitor), unitGroup_(unitGroup), unitName_(std::move(unitName))
{}

void MonitorCountdown::countdownStarted(UnitButton unit, const std::string& unitTime)
{
    monitor_.setUnitNameText(unitName_(unit));
    monitor_.setUnitTimeText(unitTime);
    // Needed at each start, because zeroReached leaves lime behind.
    monitor_.setCountColour(CountColour::Yellow);
    monitor_.setCountText("3");
    monitor_.applyLayout(MonitorLayoutFor(unitGroup_.width(), unitGroup_.height()));
    monitor_.showMonitor();
}

void MonitorCountdown::countdownAt(int seconds)
{
    monitor_.setCountText(std::to_string(seconds));
}

void MonitorCountdown::zeroReached()
{
    monitor_.setCountColour(CountColour::Lime);
}

void MonitorCountdown::countdownOver()
{
    monitor_.hideMonitor();
}

} // namespace qtx
