// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "units/unit_setup.h"

#include <array>
#include <utility>

class QToolButton;

namespace qtx {

// The four unit buttons of the main window, each with the unit it sets up.
using UnitButtons = std::array<std::pair<UnitButton, QToolButton*>, 4>;

// The button that sets up unit; null when there is none.
inline QToolButton* ButtonOf(const UnitButtons& buttons, UnitButton unit)
{
    for (const auto& [buttonUnit, button] : buttons)
        if (buttonUnit == unit)
            return button;
    return nullptr;
}

} // namespace qtx
