// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/reader_status.h"

namespace qtx {

// How often the window checks while it is idle: a change shows within 3 s.
inline constexpr int ReaderStatusCheckIntervalMs = 2000;

// Lists only the devices with the reader's IDs and, when one is listed, opens the
// first and closes it again at once: nothing is written to it or read from it,
// and no connection's Device is touched.
ReaderStatus LookForReader();

} // namespace qtx
