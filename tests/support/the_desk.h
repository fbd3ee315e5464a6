// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "simulated_desk.h"

// The simulated desk the tests and benchmarks run against.
inline desk::SimulatedDesk& theDesk()
{
    return desk::SimulatedDesk::instance();
}
