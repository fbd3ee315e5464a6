// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

// The main window's controls as each operation sees them: one small adapter for
// each operation, holding only the controls it needs.

#include "CountDown.h"
#include "unit_buttons.h"

#include "gate/ticker.h"
#include "service/card_format.h"
#include "service/permanent_reader.h"
#include "units/clock_countdown.h"
#include "units/unit_setup.h"

#include <chrono>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTimer;
class QToolButton;
class ReaderStatusLine;

class FormatCardPort final : public qtx::FormatCardUi {
public:
    FormatCardPort(QLineEdit& cardNumber, const QCheckBox& increment);

    std::string cardNumberText() const override;
    void setCardNumberText(const std::string& text) override;
    bool incrementChecked() const override;

private:
    QLineEdit& cardNumber_;
    const QCheckBox& increment_;
};

class UnitSetupPort final : public qtx::UnitSetupUi {
public:
    UnitSetupPort(const QLabel& clock, QLineEdit& controlNumber, const QCheckBox& increment);

    std::string clockText() const override;
    std::string controlNumberText() const override;
    void setControlNumberText(const std::string& text) override;
    bool incrementChecked() const override;

private:
    const QLabel& clock_;
    QLineEdit& controlNumber_;
    const QCheckBox& increment_;
};

// The countdown monitor, sized from the unit group when a countdown starts.
class CountdownMonitorPort final : public qtx::CountdownMonitorUi {
public:
    CountdownMonitorPort(TSetUnitMonitor& monitor, const QGroupBox& unitGroup);

    void countdownStarted(const std::string& unitName, const std::string& unitTime) override;
    void countdownAt(int seconds) override;
    void zeroReached() override;
    void countdownOver() override;
    std::string unitTimeText() const override;
    bool monitorVisible() const override;

private:
    TSetUnitMonitor& monitor_;
    const QGroupBox& unitGroup_;
};

class ClockPort final : public qtx::ClockUi {
public:
    explicit ClockPort(QLabel& clock);

    void setClockText(const std::string& text) override;

private:
    QLabel& clock_;
};

// A window's timer as the ticker of a repeated step.
class TimerTicker final : public qtx::Ticker {
public:
    explicit TimerTicker(QTimer& timer);

    void start(std::chrono::milliseconds interval) override;
    void stop() override;

private:
    QTimer& timer_;
};

class PermanentReaderPort final : public qtx::PermanentReaderUi {
public:
    PermanentReaderPort(QToolButton& startStop, const QLabel& clock, const QRadioButton& eventCentreFormat,
                        const QLineEdit& resultFile, QListWidget& marker, ReaderStatusLine& statusLine);

    std::string clockText() const override;
    qtx::RecordFormat chosenFormat() const override;
    std::string readerFileName() const override;
    void runningChanged(bool running) override;
    void cardMarkerChanged(qtx::CardMarker marker) override;
    // The journal's troubles go on the status line.
    void journalUnavailable(const std::string& why) override;
    void journalBack() override;
    void cardNotSignalled(int cardNumber, const std::string& journalWhy, qtx::ResultFileFailure) override;
    void journalNotEmptied(const std::string& why) override;
    void cardRead(int cardNumber, int punches, bool written) override;

private:
    ReaderStatusLine& statusLine_;
    bool notEmptiedShown_ = false;
    QToolButton& startStop_;
    const QLabel& clock_;
    const QRadioButton& eventCentreFormat_;
    const QLineEdit& resultFile_;
    QListWidget& marker_;
};

// Selects the whole text of a field and gives it the input focus, for the next
// number to be typed over it.
void SelectAndFocus(QLineEdit& field);
