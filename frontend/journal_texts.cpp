// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "frontend/journal_texts.h"

#include <QCoreApplication>
#include <QDir>

namespace qtx {

namespace {

// For display only: where the system separates folders with backslashes, data/a.csv reads
// data\a.csv; elsewhere the path stays as it is. The bytes are read as UTF-8.
QString Native(const std::string& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path));
}

} // namespace

QString JournalUnavailableText(const std::string& why)
{
    return QCoreApplication::translate("JournalTexts",
                                       "The journal cannot be written (%1): each card's lines go straight "
                                       "into the result file before the reader signals.")
        .arg(QString::fromStdString(why));
}

QString JournalBackText()
{
    return QCoreApplication::translate("JournalTexts", "The journal can be written again.");
}

QString CardNotSignalledText(int cardNumber, const std::string& journalWhy)
{
    // Each arg() fills the lowest-numbered marker still there, so the card number has to come
    // first. The system's own text goes in last, so that a %1 inside it is not taken for a marker.
    return QCoreApplication::translate("JournalTexts",
                                       "Card %1 was not signalled: neither the journal (%2) nor the result "
                                       "file takes its lines. Present it again once one of them can.")
        .arg(cardNumber)
        .arg(QString::fromStdString(journalWhy));
}

QString JournalNotEmptiedText(const std::string& why)
{
    return QCoreApplication::translate("JournalTexts",
                                       "The lines are in the result file, but the journal could not be "
                                       "emptied (%1); it is tried again. A later start writes none of "
                                       "them twice.")
        .arg(QString::fromStdString(why));
}

// The order is fixed: lines placed in files, lines already there, lines left over, damaged
// journals, then unusable names. Each part adds nothing when it has nothing to tell, so an
// uneventful recovery gives an empty list.
QStringList RecoveryReport(const JournalRecovery& recovery)
{
    QStringList lines;
    for (const JournalRecovery::Placed& placed : recovery.placed) {
        // translate() takes the number for %n as an int, hence the cast.
        const int count = static_cast<int>(placed.lines);
        // translate() replaces %n itself and leaves %1 for arg(). The parentheses make arg() fill
        // the path into whichever text was chosen: 3 lines placed in a.csv give "3 line(s) of an
        // earlier run recovered into a.csv." Only lines in a recovery file ask the operator to do
        // something, as they are not in the result file yet.
        lines << (placed.recoveryFile
                      ? QCoreApplication::translate("JournalTexts",
                                                    "%n line(s) of an earlier run recovered into %1; add "
                                                    "them to the result file by hand.",
                                                    nullptr, count)
                      : QCoreApplication::translate("JournalTexts",
                                                    "%n line(s) of an earlier run recovered into %1.",
                                                    nullptr, count))
                     .arg(Native(placed.file));
    }
    const int alreadyIn = static_cast<int>(recovery.linesAlreadyIn);
    // Without this test an ordinary start would report 0 lines.
    if (alreadyIn > 0)
        lines << QCoreApplication::translate(
            "JournalTexts", "%n line(s) of an earlier run were in their file already.", nullptr, alreadyIn);
    const int left = static_cast<int>(recovery.linesLeft);
    if (left > 0)
        lines << QCoreApplication::translate("JournalTexts",
                                             "%n line(s) of an earlier run could not be written anywhere; "
                                             "they stay in the journal for the next start.",
                                             nullptr, left);
    // An empty entry stands for a damaged journal that stayed where it was, so it still gets a
    // line, only without a path. Here arg() belongs to the second text alone, since the first has
    // no marker to fill.
    for (const std::string& copy : recovery.damagedKept)
        lines << (copy.empty() ? QCoreApplication::translate("JournalTexts",
                                                             "A journal of an earlier run was damaged; its "
                                                             "readable lines were recovered and it was kept "
                                                             "as it is.")
                               : QCoreApplication::translate("JournalTexts",
                                                             "A journal of an earlier run was damaged; its "
                                                             "readable lines were recovered and it was moved "
                                                             "to %1.")
                                     .arg(Native(copy)));
    // One line for each path, so that the operator can look at every one of them.
    for (const std::string& path : recovery.unusable)
        lines << QCoreApplication::translate("JournalTexts",
                                             "%1 is named as a journal but is not a file that can be read "
                                             "(a folder, a link or a pipe); it was left alone.")
                     .arg(Native(path));
    return lines;
}

} // namespace qtx
