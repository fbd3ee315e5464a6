// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "gate/ticker.h"

#include <QTimer>

namespace qtx {

// A window's timer as the ticker of a repeated step.
class TimerTicker final : public Ticker {
public:
    explicit TimerTicker(QTimer& timer) : timer_(timer) {}

    void start(std::chrono::milliseconds interval) override { timer_.start(interval); }
    void stop() override { timer_.stop(); }

private:
    QTimer& timer_;
};

} // namespace qtx
