// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/native_dialogs.h"

namespace qtx {

// Windows' save dialog leaves out its question about an existing file when Qt
// is told not to confirm overwriting.
bool NativeSaveDialogCanSkipOverwriteQuestion()
{
    return true;
}

} // namespace qtx
