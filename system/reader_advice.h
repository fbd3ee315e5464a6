// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

namespace qtx {

// Why a reader that is listed cannot be opened, as it usually is on a system: on
// Linux and the BSDs an access rule that does not let this user open it, on
// Windows another program that opened the reader for itself alone (or a reader
// unplugged between the listing and the opening).
enum class CannotOpenCause { AccessRule, OtherProgram };

// The usual cause on the system the program is built for (reader_advice_<system>.cpp).
CannotOpenCause CannotOpenCauseOfThisSystem();

} // namespace qtx
