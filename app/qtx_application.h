// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <QApplication>

namespace qtx {

// Shows the message of an error that escaped an event handler and carries on with
// the next event, so one failing handler never takes the desk's tool down.
class QtxApplication : public QApplication {
public:
    QtxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace qtx
