// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/reader_advice.h"

namespace qtx {

// The reader's device node may be open in several programs at once; what keeps a
// user out is its permissions, which the access rule sets.
CannotOpenCause CannotOpenCauseOfThisSystem()
{
    return CannotOpenCause::AccessRule;
}

} // namespace qtx
