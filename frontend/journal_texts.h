// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "service/recovery.h"
#include "service/result_file.h"
#include "service/waiting_lines.h"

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
// The same, told with the result file's failure; with none, the file was not
// tried, as the journal holds part of the card it could not take back.
QString CardNotSignalledText(int cardNumber, const std::string& journalWhy, ResultFileFailure failure);
// Lines in the result file could not be taken out of the journal.
QString JournalNotEmptiedText(const std::string& why);

// What recovery at start did, one line for each thing to tell; none when it
// found nothing.
QStringList RecoveryReport(const JournalRecovery& recovery);

// The lines that ended copies left waiting, one line for each result file, for
// a command that writes none of them.
QStringList WaitingLinesReport(const std::vector<WaitingLines>& waiting);

} // namespace qtx
