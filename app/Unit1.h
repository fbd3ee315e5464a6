#pragma once

#include "service/card_readout.h"

#include <QWidget>

class QPlainTextEdit;
class QTableWidget;
class QToolButton;

// The punch list: the punches of the card last read, two columns (label, time),
// with a trailing empty row. Borderless; copies the list to the clipboard.
class TForm1 : public QWidget, public qtx::PunchListUi {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QTableWidget* grid() const { return StringGrid1; }
    // The window the list is shown centred over.
    void setOwnerWindow(const QWidget* owner) { owner_ = owner; }

    int rowCount() const override;
    void setRowCount(int rows) override;
    std::string cellText(int column, int row) const override;
    void setCellText(int column, int row, const std::string& text) override;
    void showPunchList() override;

public Q_SLOTS:
    void SpeedButton1Click(); // copy
    void SpeedButton2Click(); // hide

private:
    QTableWidget* StringGrid1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QPlainTextEdit* Memo1;
    const QWidget* owner_ = nullptr;
};

extern TForm1* Form1;
