// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/reader_status.h"
#include "system/reader_advice.h"

#include <QString>

namespace qtx {

// The reader's status as the operator reads it; empty while the status is unknown.
QString ReaderStatusText(ReaderStatus status);

// What the operator can do about a reader that is listed but cannot be opened.
QString CannotOpenAdvice(CannotOpenCause cause);

} // namespace qtx
