// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/native_dialogs.h"

namespace qtx {

// On Linux the native dialog may be the desktop portal's, whose save dialog always
// asks before an existing file is chosen, and whose open dialog cannot take a new
// name at all.
bool NativeSaveDialogCanSkipOverwriteQuestion()
{
    return false;
}

} // namespace qtx
