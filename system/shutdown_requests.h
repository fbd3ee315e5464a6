// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <QObject>

#include <memory>

namespace qtx {

// Tells the program, on its event loop, that the system asks it to end, so that
// it can save what it must before it goes. On Linux and the BSDs: SIGTERM, SIGINT
// or SIGHUP (log-out, shutdown, kill, systemctl stop). On Windows: the console's
// control events (Ctrl+C, Ctrl+Break, the console closed, log-off, shutdown),
// which reach a console program only; a window program hears of the session's
// end from its windows instead (WM_QUERYENDSESSION and WM_ENDSESSION, which Qt
// turns into QGuiApplication::commitDataRequest and aboutToQuit). One instance
// a program, kept until what must be saved is saved: a closed console's program
// ends when it goes (or when Windows stops waiting, after 5 s).
class ShutdownRequests : public QObject {
    Q_OBJECT
public:
    explicit ShutdownRequests(QObject* parent = nullptr);
    ~ShutdownRequests() override;

Q_SIGNALS:
    void requested();

private:
    struct Platform;
    std::unique_ptr<Platform> platform_;
};

#ifdef _WIN32
// Calls the console control handler that a ShutdownRequests installs, as Windows
// does on its own thread (type: CTRL_C_EVENT, CTRL_CLOSE_EVENT…), and returns
// what Windows would get; for the tests, which cannot close a console under wine.
int CallConsoleControlHandler(unsigned long type);
#endif

} // namespace qtx
