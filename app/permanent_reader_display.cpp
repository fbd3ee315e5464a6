// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "permanent_reader_display.h"

#include "reader_status_line.h"

#include "frontend/journal_texts.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QStringList>
#include <QToolButton>

namespace qtx {

namespace {

// Short, what to do last: the line has room for two lines, its tooltip for all.
QString waitingText(ResultFileFailure failure)
{
    // Falls through to the general text below the switch for both CannotWrite and None.
    // linesWaiting turns None into CannotWrite before it calls here, so the None case only keeps
    // the switch complete.
    switch (failure) {
    case ResultFileFailure::HeldByOtherProgram:
        return QCoreApplication::translate(
            "PermanentReaderPort", "Lines wait: another program holds the result file. Close it there.");
    case ResultFileFailure::CannotOpen:
        return QCoreApplication::translate(
            "PermanentReaderPort", "Lines wait: the result file cannot be opened. Check that its folder "
                                   "is there and that you may write in it.");
    case ResultFileFailure::CannotWrite:
    case ResultFileFailure::None:
        break;
    }
    return QCoreApplication::translate(
        "PermanentReaderPort", "Lines wait: the result file could not be written; the disk may be full.");
}

} // namespace

PermanentReaderDisplay::PermanentReaderDisplay(QToolButton& startStop, QListWidget& marker,
                                               ReaderStatusLine& statusLine)
    : startStop_(startStop), marker_(marker), statusLine_(statusLine)
{}

// The button offers what a click does.
void PermanentReaderDisplay::runningChanged(bool running)
{
    startStop_.setText(running ? QCoreApplication::translate("PermanentReaderPort", "Stop")
                               : QCoreApplication::translate("PermanentReaderPort", "Start"));
    // Set from the button's new text, so a screen reader announces the same word that is shown.
    startStop_.setAccessibleName(startStop_.text());
}

void PermanentReaderDisplay::cardMarkerChanged(CardMarker marker)
{
    // Works on a copy of the marker's palette, so only the Base role changes. For a marker neither
    // White nor Yellow, Base comes from a default-constructed palette: the marker's own may still
    // hold the colour of an earlier call.
    QPalette palette = marker_.palette();
    palette.setColor(QPalette::Base, marker == CardMarker::White    ? QColor(Qt::white)
                                     : marker == CardMarker::Yellow ? QColor(Qt::yellow)
                                                                    : QPalette().color(QPalette::Base));
    marker_.setPalette(palette);
}

void PermanentReaderDisplay::journalUnavailable(const std::string& why)
{
    showJournal(JournalUnavailableText(why));
}

void PermanentReaderDisplay::journalBack()
{
    // Empties the journal's half only; a notice about waiting lines stays on the status line.
    showJournal(QString());
}

void PermanentReaderDisplay::cardNotSignalled(int cardNumber, const std::string& journalWhy,
                                              ResultFileFailure)
{
    showJournal(CardNotSignalledText(cardNumber, journalWhy));
}

void PermanentReaderDisplay::journalNotEmptied(const std::string& why)
{
    // Remembered so that the next cardRead with CardLines::Written withdraws this notice.
    notEmptiedShown_ = true;
    showJournal(JournalNotEmptiedText(why));
}

void PermanentReaderDisplay::cardRead(int, int, CardLines lines)
{
    // Waiting lines settle nothing, so both notices and waiting_ stay as they are.
    if (lines == CardLines::Waiting)
        return;
    if (lines == CardLines::Written && notEmptiedShown_) {
        notEmptiedShown_ = false;
        showJournal(QString());
    }
    // Lines that do not wait are taken to mean that nothing is pending. With waiting_ at None this
    // call changes nothing.
    pendingLinesCounted(0);
}

void PermanentReaderDisplay::cardSignalFailed(int cardNumber)
{
    showLines(QCoreApplication::translate("PermanentReaderPort",
                                          "The reader did not signal card %1; its lines are kept. Present "
                                          "it again.")
                  .arg(cardNumber));
}

void PermanentReaderDisplay::cardPresentedAgain(int cardNumber, int, const ExpectedCard& where,
                                                bool signalled)
{
    // A failed signal comes before where the lines are, as the operator has to present the card
    // again.
    if (!signalled) {
        cardSignalFailed(cardNumber);
        return;
    }
    // An empty place means the lines are in no file yet. In the recovery text the card number is
    // filled in before the path, because each arg() replaces the lowest-numbered marker left.
    if (where.place.empty())
        showLines(QCoreApplication::translate("PermanentReaderPort",
                                              "Card %1 presented again: its lines wait for the result file.")
                      .arg(cardNumber));
    else if (where.recoveryFile)
        showLines(
            QCoreApplication::translate("PermanentReaderPort",
                                        "Card %1 presented again: its lines are in the recovery file %2.")
                .arg(cardNumber)
                .arg(QString::fromStdString(where.place)));
    else
        showLines(QCoreApplication::translate("PermanentReaderPort",
                                              "Card %1 presented again: its lines are in the result file.")
                      .arg(cardNumber));
}

// Every poll that cannot write tells; the line changes with the reason only.
void PermanentReaderDisplay::linesWaiting(ResultFileFailure failure)
{
    // None is also what waiting_ holds while nothing waits; left as it is, it could pass for "no
    // change" below and nothing would be shown.
    if (failure == ResultFileFailure::None)
        failure = ResultFileFailure::CannotWrite;
    // With HeldByOtherProgram reported twice and then CannotOpen, the first and third calls set
    // the text and the second returns here. A card's notice shown in between therefore stays while
    // the reason is the same.
    if (failure == waiting_)
        return;
    waiting_ = failure;
    showLines(waitingText(failure));
}

void PermanentReaderDisplay::pendingLinesCounted(std::size_t count)
{
    // Speaks only on the change from waiting to written: with waiting_ at CannotOpen, a count of 3
    // returns, the first 0 shows the message, and the next 0 returns because waiting_ is None
    // again.
    if (count > 0 || waiting_ == ResultFileFailure::None)
        return;
    waiting_ = ResultFileFailure::None;
    showLines(QCoreApplication::translate("PermanentReaderPort",
                                          "The lines that waited are in the result file now."));
}

void PermanentReaderDisplay::showJournal(const QString& notice)
{
    journalNotice_ = notice;
    show();
}

void PermanentReaderDisplay::showLines(const QString& notice)
{
    linesNotice_ = notice;
    show();
}

void PermanentReaderDisplay::show()
{
    // Built anew from both halves each time, the journal's first. Empty halves are left out, so no
    // stray space appears, and two empty ones give an empty string, which clears the notice.
    QStringList notices;
    for (const QString& notice : {journalNotice_, linesNotice_})
        if (!notice.isEmpty())
            notices << notice;
    // The panel puts its recovery report in this same place, so the next notice shown from here
    // replaces that report.
    statusLine_.showJournalNotice(notices.join(u' '));
}

} // namespace qtx
