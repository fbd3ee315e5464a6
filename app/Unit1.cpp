// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "Unit1.h"
#include "app_resources.h"
#include "window_placement.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace qtx {

// Shows punches in a two-column table and hands them out again as text. The table itself is the
// store: showPunches turns each punch into a row, rows() reads the cells back, and the copy button
// builds its clipboard text from rows(), so what is copied is what is shown. The table has one row
// more than there are punches; showPunches adds it and rows() leaves it off, so the two must
// change together.
TForm1* Form1 = nullptr;

namespace {

QToolButton* pictureButton(const QString& name, const QString& icon, const QString& label, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setFixedSize(57, 57);
    // The button shows only an icon, so the label serves as its tooltip and as the name a screen
    // reader speaks.
    button->setToolTip(label);
    button->setAccessibleName(label);
    return button;
}

} // namespace

TForm1::TForm1(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    LoadAppResources();
    setObjectName("Form1");
    setFixedSize(225, 220);

    // One row from the start, the trailing empty one, so rows() gives an empty list before any
    // punches are shown.
    StringGrid1 = new QTableWidget(1, 2, this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The two columns share the table's width evenly, so nothing lies beyond the hidden horizontal
    // scroll bar.
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setAccessibleName(tr("Punches"));

    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    panel->setFixedWidth(57);
    SpeedButton2 = pictureButton("SpeedButton2", ":/icons/icons/hide.svg", tr("Hide"), panel);
    SpeedButton1 = pictureButton("SpeedButton1", ":/icons/icons/copy.svg", tr("Copy"), panel);
    auto* buttons = new QVBoxLayout(panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(StringGrid1);
    layout->addWidget(panel);

    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
}

void TForm1::showPunches(const std::vector<Punch>& punches)
{
    // Emptied before it shrinks, so that no old punch can come back when rows are added.
    StringGrid1->clearContents();
    // Three punches make four rows; no punches leave the one empty row.
    StringGrid1->setRowCount(static_cast<int>(punches.size()) + 1);
    for (int row = 0; row < static_cast<int>(punches.size()); ++row) {
        const PunchRow shown = PunchRowOf(punches[static_cast<std::size_t>(row)]);
        for (const auto& [column, text] : {std::pair{0, shown.label}, std::pair{1, shown.time}}) {
            auto* item = new QTableWidgetItem(QString::fromStdString(text));
            item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of item and deletes it, for instance at the next
            // clearContents.
            StringGrid1->setItem(row, column, item);
        }
    }
}

std::vector<PunchRow> TForm1::rows() const
{
    const auto cellText = [this](int row, int column) {
        const QTableWidgetItem* item = StringGrid1->item(row, column);
        // A cell that never got an item gives null here and reads as empty text.
        return item ? item->text().toStdString() : std::string();
    };
    std::vector<PunchRow> rows;
    for (int row = 0; row < StringGrid1->rowCount() - 1; ++row)
        rows.push_back({cellText(row, 0), cellText(row, 1)});
    return rows;
}

void TForm1::showOverOwner()
{
    ShowCentredOver(*this, parentWidget());
}

void TForm1::SpeedButton1Click()
{
    // Cleared ahead of the check below, so with nothing to copy Memo1 ends up empty while the
    // clipboard keeps its content.
    Memo1->clear();
    const QString text = QString::fromStdString(PunchListClipboardText(rows()));
    // Copying an empty list would wipe whatever the operator had on the clipboard.
    if (text.isEmpty())
        return;
    Memo1->setPlainText(text);
    QApplication::clipboard()->setText(text);
}

void TForm1::SpeedButton2Click()
{
    hide();
}

} // namespace qtx
