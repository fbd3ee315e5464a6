// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "cell_registers.h"

#include <QLineEdit>

namespace qtx {

// Copies cell register texts unchanged between the connection and the fields. Taking comes before
// a single-cell operation and showing after it, or the operation would miss the fields' values.
void ShowCellRegisters(const MainWindowControls& ui, const ReaderConnection& connection)
{
    ui.CellToRead->setText(QString::fromStdString(connection.CellToRead));
    ui.ValueRead->setText(QString::fromStdString(connection.ValueRead));
    ui.CellToWrite->setText(QString::fromStdString(connection.CellToWrite));
    ui.ValueToWrite->setText(QString::fromStdString(connection.ValueToWrite));
}

// ValueRead is not taken back, so text in that field never reaches the connection.
void TakeCellRegisters(const MainWindowControls& ui, ReaderConnection& connection)
{
    connection.CellToRead = ui.CellToRead->text().toStdString();
    connection.CellToWrite = ui.CellToWrite->text().toStdString();
    connection.ValueToWrite = ui.ValueToWrite->text().toStdString();
}

} // namespace qtx
