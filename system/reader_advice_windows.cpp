// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/reader_advice.h"

namespace qtx {

// A HID device needs no access rule here. hidapi opens it sharing reads and
// writes, so a second copy of this program never keeps it closed (the reader lock
// keeps the copies' exchanges apart); a program that opened it without sharing
// does, and so does a reader unplugged between the listing and the opening.
CannotOpenCause CannotOpenCauseOfThisSystem()
{
    return CannotOpenCause::OtherProgram;
}

} // namespace qtx
