// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "service/permanent_reader.h"

class QListWidget;
class QToolButton;

namespace qtx {

class ReaderStatusLine;

// What the permanent reader tells, shown on the main window: Start or Stop on its
// button, the card marker's colour, and the journal's troubles on the status line.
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

private:
    QToolButton& startStop_;
    QListWidget& marker_;
    ReaderStatusLine& statusLine_;
    bool notEmptiedShown_ = false;
};

} // namespace qtx
