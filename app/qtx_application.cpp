// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "qtx_application.h"

#include "exception_display.h"

#include <exception>

namespace qtx {

// Wraps Qt's event delivery: what() is read as UTF-8, an exception of any other type yields an
// empty message, and in both cases the event is reported as unhandled.
QtxApplication::QtxApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QtxApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}

} // namespace qtx
