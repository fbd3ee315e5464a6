// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "widget_builders.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QToolButton>

namespace qtx {

QGroupBox* WhiteBox(const QString& name, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    // The selector carries the object name so that the white face and border stay on this box: a
    // plain QGroupBox selector would also restyle any group box nested inside it. A name of
    // "cells" gives "QGroupBox#cells", so the name must be usable as a style sheet identifier and
    // must match the object name set above.
    box->setStyleSheet(QStringLiteral("QGroupBox#%1 { background: white; border: 1px solid #b8b8b8; "
                                      "border-radius: 3px; }")
                           .arg(name));
    return box;
}

QToolButton* FlatButton(const QString& name, const QString& caption, const QString& icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setAutoRaise(true);
    // The icon argument is the bare file name, without folder or extension. A name with no
    // matching resource raises no error; the button just shows its caption.
    button->setIcon(QIcon(QStringLiteral(":/icons/icons/%1.svg").arg(icon)));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return button;
}

QLineEdit* RegisterField(const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

// A borderless panel that lays its controls out in one row.
QWidget* RowPanel(const QString& name, std::initializer_list<QWidget*> controls, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (QWidget* control : controls) {
        // The panel takes ownership, so the controls are deleted with it. Each pointer must be
        // non-null, as it is dereferenced here.
        control->setParent(panel);
        row->addWidget(control);
    }
    return panel;
}

} // namespace qtx
