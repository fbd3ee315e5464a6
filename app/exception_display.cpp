// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "exception_display.h"

#include <QApplication>
#include <QMessageBox>

namespace qtx {

void ShowException(const QString& message)
{
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), message);
}

} // namespace qtx
