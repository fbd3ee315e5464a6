// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/permanent_reading_owner.h"

#include <QString>

#include <optional>

namespace qtx {

// The program that reads cards permanently, as the status line names it:
// "the station (user qtx-basic) reads cards into /var/lib/qtx-basic/results.csv".
QString RunningPermanentReaderText(const OwnerDescription& owner);

// The same as a line of its own, for the command line's status.
QString PermanentReaderLineText(const OwnerDescription& owner);

// Why a second permanent reader does not start, in one line naming the running
// one's program, user, process id and result file.
QString SecondPermanentReaderText(const OwnerDescription& owner);

// Why no permanent reader starts when ownership cannot be established; reason
// is the system's line.
QString OwnershipUnusableText(const std::string& reason);

// A click dropped because another program kept the reader: which one, when the
// owner of permanent reading says so.
QString ClickNotCarriedOutText(const std::optional<OwnerDescription>& owner);

} // namespace qtx
