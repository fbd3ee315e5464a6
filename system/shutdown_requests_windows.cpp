#include "system/shutdown_requests.h"

#include <windows.h>

// Windows ends a desktop session through the windows (Qt's commit data request,
// which main.cpp answers); what remains are the console's control events, for a
// program started from a console: Ctrl+C, Ctrl+Break, the console closed, log-off
// and shutdown. They arrive on a thread of their own.

namespace {

ShutdownRequests* requests = nullptr;
HANDLE handledEvent = nullptr;

BOOL WINAPI noteControlEvent(DWORD type)
{
    if (!requests)
        return FALSE;
    QMetaObject::invokeMethod(
        requests,
        [] {
            Q_EMIT requests->requested();
            SetEvent(handledEvent);
        },
        Qt::QueuedConnection);
    // Windows ends the process as soon as this returns from these three.
    if (type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT)
        WaitForSingleObject(handledEvent, 4000);
    return TRUE;
}

} // namespace

struct ShutdownRequests::Platform {};

ShutdownRequests::ShutdownRequests(QObject* parent) : QObject(parent), platform_(std::make_unique<Platform>())
{
    handledEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    requests = this;
    SetConsoleCtrlHandler(noteControlEvent, TRUE);
}

ShutdownRequests::~ShutdownRequests()
{
    SetConsoleCtrlHandler(noteControlEvent, FALSE);
    requests = nullptr;
    CloseHandle(handledEvent);
    handledEvent = nullptr;
}
