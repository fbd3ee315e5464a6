// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

namespace qtx {

// The countdown monitor's size, from the size of the unit group.
struct MonitorLayout {
    int width = 0;
    int height = 0;
    int unitNameHeight = 0;
    int unitNameFontPoints = 0;
    int countFontPoints = 0;
};

inline MonitorLayout MonitorLayoutFor(int groupWidth, int groupHeight)
{
    const int height = groupHeight + 20;
    return {groupWidth, height, height / 4, height / 12, height / 3};
}

} // namespace qtx
