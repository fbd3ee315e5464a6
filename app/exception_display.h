// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

class QString;

namespace qtx {

// The message of an error that escaped, in a box over the program's windows.
void ShowException(const QString& message);

} // namespace qtx
