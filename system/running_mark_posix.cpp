// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/running_mark.h"

namespace qtx {

RunningMark::RunningMark() = default;

RunningMark::~RunningMark() = default;

} // namespace qtx
