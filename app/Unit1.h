// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "service/card_readout.h"

#include <QWidget>

#include <vector>

class QPlainTextEdit;
class QTableWidget;
class QToolButton;

namespace qtx {

// The punch list: the punches of the card last read, two columns (label, time),
// with a trailing empty row. Borderless; copies the list to the clipboard.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // owner: the window the list stays above and is shown centred over.
    explicit TForm1(QWidget* owner = nullptr);

    QTableWidget* grid() const { return StringGrid1; }

    // The list of these punches, in their order, with the trailing empty row.
    void showPunches(const std::vector<Punch>& punches);
    // The rows of the list, without the trailing empty row.
    std::vector<PunchRow> rows() const;
    // Shows the list centred over the main window (it may be shown already).
    void showOverOwner();

public Q_SLOTS:
    void SpeedButton1Click(); // copy
    void SpeedButton2Click(); // hide

private:
    QTableWidget* StringGrid1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QPlainTextEdit* Memo1;
};

extern TForm1* Form1;

} // namespace qtx
