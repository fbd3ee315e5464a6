// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <QString>

#include <initializer_list>

class QGroupBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace qtx {

// The main window's kinds of control, each with the object name the system uses.

// A group with a white face and a thin grey border.
QGroupBox* WhiteBox(const QString& name, QWidget* parent);

// A flat button with an icon from the resources (icons/<icon>.svg) beside its caption.
QToolButton* FlatButton(const QString& name, const QString& caption, const QString& icon, QWidget* parent);

// One of the hidden cell register fields.
QLineEdit* RegisterField(const QString& name, QWidget* parent);

// A borderless panel that lays its controls out in one row.
QWidget* RowPanel(const QString& name, std::initializer_list<QWidget*> controls, QWidget* parent);

} // namespace qtx
