#pragma once

#include <QWidget>

class QPlainTextEdit;
class QTableWidget;
class QToolButton;

// The punch list: the punches of the card last read, two columns (label, time),
// with a trailing empty row. Borderless; copies the list to the clipboard.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QTableWidget* grid() const { return StringGrid1; }
    // Empties every cell, then leaves one row.
    void emptyPunchList();
    // Fills the trailing empty row and adds a new empty one after it.
    void addPunchRow(const QString& label, const QString& time);
    // Shows the window centred over owner.
    void showCentredOver(const QWidget* owner);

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
