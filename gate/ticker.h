// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <chrono>

namespace qtx {

// What brings the next tick of a repeated step: the window's timer, or the
// command line's loop. Whoever owns it says what a tick does.
class Ticker {
public:
    virtual ~Ticker() = default;

    // The next tick comes interval from now; one on its way is called off.
    virtual void start(std::chrono::milliseconds interval) = 0;
    // No tick comes until the next start.
    virtual void stop() = 0;
};

} // namespace qtx
