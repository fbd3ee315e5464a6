// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "gate/operation_gate.h"
#include "gate/ticker.h"

#include <chrono>
#include <functional>
#include <optional>

namespace qtx::cli {

// The command line's ticker: a loop that waits for the next tick, letting the
// events run meanwhile.
class LoopTicker : public Ticker {
public:
    explicit LoopTicker(OperationGate& gate) : gate_(gate) {}

    void start(std::chrono::milliseconds interval) override;
    void stop() override { due_.reset(); }

    // Waits for the tick asked for last. False when ended() turns true first, or
    // when no tick is asked for (after one pass of the events). eachStep, when
    // given, runs at every step of the wait, a few times a tenth of a second.
    bool waitForTick(const std::function<bool()>& ended, const std::function<void()>& eachStep = {});

private:
    OperationGate& gate_;
    std::optional<std::chrono::steady_clock::time_point> due_;
};

} // namespace qtx::cli
