// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/shutdown_requests.h"

#include <windows.h>

namespace qtx {

// The console's control events: Ctrl+C, Ctrl+Break, the console closed, log-off
// and shutdown. Windows sends them to console programs only, on a thread of their
// own. A window program has no console, and nothing to listen for here: Windows
// ends its session through its windows, and Qt passes that on.

namespace {

ShutdownRequests* requests = nullptr;
HANDLE handledEvent = nullptr;

// Windows ends the process as soon as this returns from a closed console, a
// log-off or a shutdown. What the program does on the request may have to wait
// for a reader operation in progress (a tick of the permanent reader, whose
// card's lines are then saved), so this waits for the program itself to be done
// (the ShutdownRequests goes, as the program ends), not for the signal's
// handlers, and at most as long as Windows lets it (5 s).
BOOL WINAPI noteControlEvent(DWORD type)
{
    if (!requests)
        return FALSE;
    QMetaObject::invokeMethod(
        requests, [] { Q_EMIT requests->requested(); }, Qt::QueuedConnection);
    if (type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT)
        WaitForSingleObject(handledEvent, 4500);
    return TRUE;
}

// Built for the Windows GUI subsystem, as the window program is.
bool IsWindowProgram()
{
    const auto* image = reinterpret_cast<const unsigned char*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
    return nt->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI;
}

} // namespace

struct ShutdownRequests::Platform {};

ShutdownRequests::ShutdownRequests(QObject* parent) : QObject(parent), platform_(std::make_unique<Platform>())
{
    if (IsWindowProgram())
        return;
    if (!handledEvent)
        handledEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ResetEvent(handledEvent);
    requests = this;
    SetConsoleCtrlHandler(noteControlEvent, TRUE);
}

int CallConsoleControlHandler(unsigned long type)
{
    return noteControlEvent(type);
}

// The program has done what it had to before it ends: a handler that waits may
// let Windows end it now. The event stays open: that handler may still be
// waking up, and the process ends with it.
ShutdownRequests::~ShutdownRequests()
{
    if (!requests)
        return;
    SetConsoleCtrlHandler(noteControlEvent, FALSE);
    requests = nullptr;
    SetEvent(handledEvent);
}

} // namespace qtx
