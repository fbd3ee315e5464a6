// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

namespace qtx {

// Registers the icons compiled into this library; safe to call more than once.
void LoadAppResources();

} // namespace qtx
