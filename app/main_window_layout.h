// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "unit_buttons.h"

class QCheckBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class QWidget;

namespace qtx {

class ReaderStatusLine;

// The main window's controls, each under the object name it is kept by.
struct MainWindowControls {
    QGroupBox* SpecCardGB = nullptr;
    QGroupBox* SetUnitGB = nullptr;
    QGroupBox* CheckUnitsGB = nullptr;

    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* FCnum = nullptr;
    QCheckBox* FCinc = nullptr;
    QToolButton* CheckControls = nullptr;
    QWidget* SRPanel = nullptr;
    QLineEdit* CellToRead = nullptr;
    QLineEdit* ValueRead = nullptr;
    QPushButton* SimpleRead = nullptr;
    QWidget* SWpanel = nullptr;
    QLineEdit* CellToWrite = nullptr;
    QLineEdit* ValueToWrite = nullptr;
    QPushButton* SimpleWrite = nullptr;
    ReaderStatusLine* ReaderStatus = nullptr;

    QToolButton* SetAsControl = nullptr;
    QLineEdit* CNumber = nullptr;
    QCheckBox* IncrementCB = nullptr;
    QToolButton* SetAsClearing = nullptr;
    QToolButton* SetAsStart = nullptr;
    QToolButton* SetAsFinish = nullptr;
    QToolButton* BatCheck = nullptr;
    QToolButton* ActiveOn = nullptr;
    QToolButton* ActiveOff = nullptr;
    UnitButtons unitButtons{};

    QLabel* ClockPanel = nullptr;
    QToolButton* PermanentReader = nullptr;
    QLineEdit* ReaderFileName = nullptr;
    QToolButton* OpenReaderOut = nullptr;
    QRadioButton* SIreaderFormat = nullptr;
    QRadioButton* QTXecFormat = nullptr;
    QListWidget* Reader01 = nullptr;

    QTimer* PermReader = nullptr;
    QTimer* MainTimer = nullptr;
    QFileDialog* OpenCSV = nullptr;
};

// Builds the main window's face into window: card operations on the left, unit
// programming in the middle, the clock and the permanent reader on the right; its
// timers, stopped, and the result file's dialog. Connects nothing.
MainWindowControls BuildMainWindowLayout(QWidget& window);

} // namespace qtx
