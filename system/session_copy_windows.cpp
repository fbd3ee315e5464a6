// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// A named mutex in the session's own namespace decides which copy is first; the
// first copy leaves its window's handle in a small shared memory of the same
// namespace, and a later copy, which the user has just started and so may set
// the foreground window, brings that window forward itself.
#include "system/session_copy.h"

#include <QThread>

#include <windows.h>

namespace qtx {

namespace {

constexpr int ReachAttempts = 30;
constexpr int ReachPauseMs = 100;

QString userName()
{
    wchar_t name[257] = {};
    DWORD length = 257;
    return GetUserNameW(name, &length) ? QString::fromWCharArray(name) : QString();
}

std::wstring wide(const QString& text)
{
    return text.toStdWString();
}

} // namespace

QString SessionCopyName(const QString& program)
{
    // "Local\" names are seen only inside one desktop session.
    return QStringLiteral("Local\\") + program + u'-' + userName();
}

struct SessionCopy::Platform {
    QString name;
    HANDLE mutex = nullptr;
    bool first = false;
    HANDLE windowMemory = nullptr;
    quintptr* window = nullptr;

    ~Platform()
    {
        if (window)
            UnmapViewOfFile(window);
        if (windowMemory)
            CloseHandle(windowMemory);
        if (mutex)
            CloseHandle(mutex);
    }
};

SessionCopy::SessionCopy(const QString& program, QObject* parent)
    : QObject(parent), platform_(std::make_unique<Platform>())
{
    Platform& p = *platform_;
    p.name = SessionCopyName(program);
    p.mutex = CreateMutexW(nullptr, FALSE, wide(p.name).c_str());
    // Without a mutex there is no telling; this copy runs rather than none.
    p.first = !p.mutex || GetLastError() != ERROR_ALREADY_EXISTS;
    if (!p.first)
        return;
    p.windowMemory = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(quintptr),
                                        wide(p.name + QStringLiteral("-window")).c_str());
    if (p.windowMemory)
        p.window =
            static_cast<quintptr*>(MapViewOfFile(p.windowMemory, FILE_MAP_WRITE, 0, 0, sizeof(quintptr)));
}

SessionCopy::~SessionCopy() = default;

bool SessionCopy::isFirst() const
{
    return platform_->first;
}

void SessionCopy::setWindow(quintptr window)
{
    if (platform_->window)
        *platform_->window = window;
}

bool SessionCopy::bringFirstForward()
{
    const std::wstring memoryName = wide(platform_->name + QStringLiteral("-window"));
    for (int attempt = 0; attempt < ReachAttempts; ++attempt) {
        quintptr window = 0;
        if (HANDLE memory = OpenFileMappingW(FILE_MAP_READ, FALSE, memoryName.c_str())) {
            if (const auto* shared = static_cast<const quintptr*>(
                    MapViewOfFile(memory, FILE_MAP_READ, 0, 0, sizeof(quintptr)))) {
                window = *shared;
                UnmapViewOfFile(shared);
            }
            CloseHandle(memory);
        }
        const HWND first = reinterpret_cast<HWND>(window);
        if (first && IsWindow(first)) {
            if (IsIconic(first))
                ShowWindow(first, SW_RESTORE);
            SetForegroundWindow(first);
            return true;
        }
        QThread::msleep(ReachPauseMs);
    }
    return false;
}

} // namespace qtx
