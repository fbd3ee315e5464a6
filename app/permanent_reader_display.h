// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "service/permanent_reader.h"

#include <QString>

#include <cstddef>

class QListWidget;
class QToolButton;

namespace qtx {

class ReaderStatusLine;

// What the permanent reader tells, shown on the main window: Start or Stop on its
// button, the card marker's colour, and on the status line, as the command line
// says them, the journal's troubles and what became of the cards' lines: lines
// that wait and why, until they are written, a card presented again and where
// its lines are, a card the reader did not signal.
class PermanentReaderDisplay final : public PermanentReaderEvents {
public:
    PermanentReaderDisplay(QToolButton& startStop, QListWidget& marker, ReaderStatusLine& statusLine);

    void runningChanged(bool running) override;
    void cardMarkerChanged(CardMarker marker) override;
    void journalUnavailable(const std::string& why) override;
    void journalBack() override;
    void cardNotSignalled(int cardNumber, const std::string& journalWhy, ResultFileFailure) override;
    void journalNotEmptied(const std::string& why) override;
    void cardRead(int cardNumber, int punches, CardLines lines) override;
    void cardSignalFailed(int cardNumber) override;
    void cardPresentedAgain(int cardNumber, int punches, const ExpectedCard& where, bool signalled) override;
    void linesWaiting(ResultFileFailure failure) override;
    // After each poll: lines that waited and are all written now are said to be.
    void pendingLinesCounted(std::size_t count);

private:
    void showJournal(const QString& notice);
    void showLines(const QString& notice);
    void show();

    QToolButton& startStop_;
    QListWidget& marker_;
    ReaderStatusLine& statusLine_;
    bool notEmptiedShown_ = false;
    // The journal's word and the lines' word, shown one after the other.
    QString journalNotice_;
    QString linesNotice_;
    // Why the lines wait, while they do.
    ResultFileFailure waiting_ = ResultFileFailure::None;
};

} // namespace qtx
