// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "loop_ticker.h"

#include <algorithm>
#include <thread>

namespace qtx::cli {

void LoopTicker::start(std::chrono::milliseconds interval)
{
    due_ = std::chrono::steady_clock::now() + interval;
}

bool LoopTicker::waitForTick(const std::function<bool()>& ended, const std::function<void()>& eachStep)
{
    constexpr std::chrono::milliseconds Step{20};
    do {
        if (ended())
            return false;
        if (due_ && std::chrono::steady_clock::now() >= *due_) {
            // Cleared before it is reported, so one start() gives one tick; the next needs a
            // start() of its own.
            due_.reset();
            return true;
        }
        gate_.letEventsRun();
        if (eachStep)
            eachStep();
        if (ended())
            return false;
        // The sleep ends at the tick when that is nearer than a step: 7 ms before it, 7 ms and not
        // 20. A due time already past gives a negative duration, which does not sleep.
        const auto now = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(due_ ? std::min<std::chrono::steady_clock::duration>(Step, *due_ - now)
                                         : Step);
    } while (due_);
    return false;
}

} // namespace qtx::cli
