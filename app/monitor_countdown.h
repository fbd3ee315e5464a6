// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "CountDown.h"

#include "units/countdown.h"

#include <functional>
#include <string>

class QGroupBox;

namespace qtx {

// The countdown on the monitor, sized from the unit group when it starts and named
// as the main window names the unit at that moment.
class MonitorCountdown final : public CountdownEvents {
public:
    using UnitName = std::function<std::string(UnitButton)>;

    MonitorCountdown(TSetUnitMonitor& monitor, const QGroupBox& unitGroup, UnitName unitName);

    void countdownStarted(UnitButton unit, const std::string& unitTime) override;
    void countdownAt(int seconds) override;
    void zeroReached() override;
    void countdownOver() override;

private:
    TSetUnitMonitor& monitor_;
    const QGroupBox& unitGroup_;
    UnitName unitName_;
};

} // namespace qtx
