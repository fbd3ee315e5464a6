// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "service/recovery.h"
#include "service/result_file.h"

#include <QString>
#include <QStringList>

#include <string>

namespace qtx {

// What the permanent reader's journal tells the operator, the window and the
// command line alike. why is what the system said.

// The journal cannot be written: each card's lines go straight into the result file.
QString JournalUnavailableText(const std::string& why);
// The journal can be written again.
QString JournalBackText();
// Neither the journal nor the result file took the card's lines: no signal.
QString CardNotSignalledText(int cardNumber, const std::string& journalWhy);
// Lines in the result file could not be taken out of the journal.
QString JournalNotEmptiedText(const std::string& why);

// What recovery at start did, one line for each thing to tell; none when it
// found nothing.
QStringList RecoveryReport(const JournalRecovery& recovery);

} // namespace qtx
