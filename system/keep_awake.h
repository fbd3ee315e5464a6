// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qtx {

// While a hold lives, the computer does not go to sleep on its own; the display
// may still turn off. Destroying the hold lets the computer sleep again.
class AwakeHold {
public:
    virtual ~AwakeHold() = default;
};

// Asks the system to keep the computer awake, for why (where the system lists
// who keeps it awake, it shows why). Nothing when the system has no way to or
// refuses: the program runs on as it would without. On Linux a logind
// inhibitor taken over the system bus; on Windows the calling thread's
// execution state, so the hold must end on the thread that took it.
std::unique_ptr<AwakeHold> KeepComputerAwake(const std::string& why);

// How a front end keeps the computer awake: KeepComputerAwake, or a test's own.
using KeepAwake = std::function<std::unique_ptr<AwakeHold>(const std::string& why)>;

} // namespace qtx
