// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "permanent_reader_display.h"

#include "reader_status_line.h"

#include "frontend/journal_texts.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QToolButton>

namespace qtx {

PermanentReaderDisplay::PermanentReaderDisplay(QToolButton& startStop, QListWidget& marker,
                                               ReaderStatusLine& statusLine)
    : startStop_(startStop), marker_(marker), statusLine_(statusLine)
{}

// The button offers what a click does.
void PermanentReaderDisplay::runningChanged(bool running)
{
    startStop_.setText(running ? QCoreApplication::translate("PermanentReaderPort", "Stop")
                               : QCoreApplication::translate("PermanentReaderPort", "Start"));
    startStop_.setAccessibleName(startStop_.text());
}

void PermanentReaderDisplay::cardMarkerChanged(CardMarker marker)
{
    QPalette palette = marker_.palette();
    palette.setColor(QPalette::Base, marker == CardMarker::White    ? QColor(Qt::white)
                                     : marker == CardMarker::Yellow ? QColor(Qt::yellow)
                                                                    : QPalette().color(QPalette::Base));
    marker_.setPalette(palette);
}

void PermanentReaderDisplay::journalUnavailable(const std::string& why)
{
    statusLine_.showJournalNotice(JournalUnavailableText(why));
}

void PermanentReaderDisplay::journalBack()
{
    statusLine_.showJournalNotice(QString());
}

void PermanentReaderDisplay::cardNotSignalled(int cardNumber, const std::string& journalWhy,
                                              ResultFileFailure)
{
    statusLine_.showJournalNotice(CardNotSignalledText(cardNumber, journalWhy));
}

void PermanentReaderDisplay::journalNotEmptied(const std::string& why)
{
    notEmptiedShown_ = true;
    statusLine_.showJournalNotice(JournalNotEmptiedText(why));
}

void PermanentReaderDisplay::cardRead(int, int, CardLines lines)
{
    if (lines == CardLines::Written && notEmptiedShown_) {
        notEmptiedShown_ = false;
        statusLine_.showJournalNotice(QString());
    }
}

} // namespace qtx
