// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

namespace qtx {

// Whether the system's own save dialog can be told not to ask before an existing
// file is chosen. The result file is appended to, never overwritten, so that
// question would mislead the operator; where it cannot be turned off, Qt's own
// dialog is used.
bool NativeSaveDialogCanSkipOverwriteQuestion();

} // namespace qtx
