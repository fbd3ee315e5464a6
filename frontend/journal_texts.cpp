// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "frontend/journal_texts.h"

#include <QCoreApplication>
#include <QDir>

namespace qtx {

namespace {

// Words the journal's troubles and the results of a recovery as translated sentences for the user.
// The single-message functions fill in a reason or a card number; the two report functions walk
// through a result and give one sentence for each entry or non-zero count. LinesText chooses
// between singular and plural, and Native shows paths with the platform's separators. All texts
// share the translation context JournalTexts, and a lookup under another context would miss their
// translations.
QString Native(const std::string& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path));
}

} // namespace

// The reason is put in after the translation, so the translated text has to keep its %1.
QString JournalUnavailableText(const std::string& why)
{
    return QCoreApplication::translate("JournalTexts",
                                       "The journal cannot be written (%1): each card's lines go straight "
                                       "into the result file before the reader signals. Should the "
                                       "program end between that write and the signal, nothing tells a "
                                       "later start of it: that card, presented again, gets a second "
                                       "line.")
        .arg(QString::fromStdString(why));
}

QString JournalBackText()
{
    return QCoreApplication::translate("JournalTexts", "The journal can be written again.");
}

// For the case where both the journal and the result file refused the lines; the other overload
// falls back to this text. The number fills %1 first and the reason %2 after it, so a percent sign
// within the reason is not taken for a place to fill.
QString CardNotSignalledText(int cardNumber, const std::string& journalWhy)
{
    return QCoreApplication::translate("JournalTexts",
                                       "Card %1 was not signalled: neither the journal (%2) nor the result "
                                       "file takes its lines. Present it again once one of them can.")
        .arg(cardNumber)
        .arg(QString::fromStdString(journalWhy));
}

// The failure selects the text. Any value but None means the result file failed too, and the
// shorter text fits. None means the file was not at fault: the lines were kept out of it because
// the journal may still hold them, and writing them to both could give the card two lines.
QString CardNotSignalledText(int cardNumber, const std::string& journalWhy, ResultFileFailure failure)
{
    if (failure != ResultFileFailure::None)
        return CardNotSignalledText(cardNumber, journalWhy);
    return QCoreApplication::translate("JournalTexts",
                                       "Card %1 was not signalled: the journal failed (%2) and could not "
                                       "take back what went in, so a later start may write the card from "
                                       "there; its lines do not go into the result file as well. Present "
                                       "it again.")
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

namespace {

// English has a text of its own for one line; the languages take the count's
// forms from the plural text.
QString LinesText(int count, const char* one, const char* many)
{
    // With a count of 3, "%n lines" becomes "3 lines" here, while %1 stays for the caller to fill.
    // The singular text has its 1 written out, so it takes no count. A count of 0 would get the
    // plural text.
    return count == 1 ? QCoreApplication::translate("JournalTexts", one)
                      : QCoreApplication::translate("JournalTexts", many, nullptr, count);
}

} // namespace

// Builds the report in a fixed order: lines placed in files, recovery files still to be added by
// hand, lines already in their file, lines left over, then damaged, read-only and unusable
// journals. A recovery that found nothing gives an empty list.
QStringList RecoveryReport(const JournalRecovery& recovery)
{
    QStringList lines;
    for (const JournalRecovery::Placed& placed : recovery.placed) {
        const int count = static_cast<int>(placed.lines);
        // Lines in a recovery file need the user to add them by hand, while the others are where
        // they belong, hence two pairs of texts. The NOOP macros only mark the strings for Qt's
        // extraction tool, which cannot find them through the variables LinesText passes to
        // translate(). The file name is filled in last, for whichever text was chosen.
        lines << (placed.recoveryFile
                      ? LinesText(count,
                                  QT_TRANSLATE_NOOP("JournalTexts",
                                                    "1 line of an earlier run recovered into %1; add it to "
                                                    "the result file by hand."),
                                  QT_TRANSLATE_N_NOOP("JournalTexts",
                                                      "%n lines of an earlier run recovered into %1; add "
                                                      "them to the result file by hand."))
                      : LinesText(
                            count,
                            QT_TRANSLATE_NOOP("JournalTexts", "1 line of an earlier run recovered into %1."),
                            QT_TRANSLATE_N_NOOP("JournalTexts",
                                                "%n lines of an earlier run recovered into %1.")))
                     .arg(Native(placed.file));
    }
    // Named again at every start until the card is presented again: the start that
    // made the file may have ended before it named it.
    for (const std::string& file : recovery.recoveryFilesOfExpected)
        lines << QCoreApplication::translate("JournalTexts",
                                             "Lines of an earlier run were recovered into %1; add them to "
                                             "the result file by hand, unless that is done already.")
                     .arg(Native(file));
    const int alreadyIn = static_cast<int>(recovery.linesAlreadyIn);
    // These lines belong to no named file, so they are given as one total, and a total of 0 adds
    // no sentence.
    if (alreadyIn > 0)
        lines << LinesText(
            alreadyIn, QT_TRANSLATE_NOOP("JournalTexts", "1 line of an earlier run was in its file already."),
            QT_TRANSLATE_N_NOOP("JournalTexts", "%n lines of an earlier run were in their file already."));
    const int left = static_cast<int>(recovery.linesLeft);
    // As above, nothing is said for 0; otherwise the user learns that the lines are kept and not
    // lost.
    if (left > 0)
        lines << LinesText(
            left,
            QT_TRANSLATE_NOOP("JournalTexts", "1 line of an earlier run could not be written anywhere; it "
                                              "stays in the journal for the next start."),
            QT_TRANSLATE_N_NOOP("JournalTexts", "%n lines of an earlier run could not be written anywhere; "
                                                "they stay in the journal for the next start."));
    // An empty name means that the damaged journal stayed where it was. Only the other text has a
    // %1, so the arg call belongs to that branch alone.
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
    for (const std::string& path : recovery.readOnly)
        lines << QCoreApplication::translate("JournalTexts",
                                             "The journal %1 can only be read (its folder is read-only): its "
                                             "lines wait in it until it can be written.")
                     .arg(Native(path));
    for (const std::string& path : recovery.unusable)
        lines << QCoreApplication::translate("JournalTexts",
                                             "%1 is named as a journal but is not a file that can be read "
                                             "(a folder, a link or a pipe); it was left alone.")
                     .arg(Native(path));
    return lines;
}

// Gives one sentence for each entry, in the order given. Entries for the same result file are not
// added up: 2 lines and 3 lines waiting for one file make two sentences, not one of 5.
QStringList WaitingLinesReport(const std::vector<WaitingLines>& waiting)
{
    QStringList lines;
    for (const WaitingLines& one : waiting) {
        const int count = static_cast<int>(one.lines);
        lines << LinesText(count,
                           QT_TRANSLATE_NOOP("JournalTexts",
                                             "1 line of an ended run waits in its journal for %1; the next "
                                             "permanent reader writes it there."),
                           QT_TRANSLATE_N_NOOP("JournalTexts",
                                               "%n lines of an ended run wait in its journal for %1; the "
                                               "next permanent reader writes them there."))
                     .arg(Native(one.resultFile));
    }
    return lines;
}

} // namespace qtx
