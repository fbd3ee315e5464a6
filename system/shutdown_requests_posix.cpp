// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/shutdown_requests.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qtx {

namespace {

// The signal handler may only do what is async-signal-safe: it writes one byte
// into a pipe whose other end the event loop watches. A handler cannot be given
// an argument, so the pipe's write end has to live here.
int signalPipeWriteEnd = -1;

void noteSignal(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipeWriteEnd, &byte, 1);
    errno = savedErrno;
}

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

struct ShutdownRequests::Platform {
    int pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
};

ShutdownRequests::ShutdownRequests(QObject* parent) : QObject(parent), platform_(std::make_unique<Platform>())
{
    if (::pipe2(platform_->pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep ending the program at once, as without this
    signalPipeWriteEnd = platform_->pipe[1];
    platform_->notifier = std::make_unique<QSocketNotifier>(platform_->pipe[0], QSocketNotifier::Read);
    connect(platform_->notifier.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(platform_->pipe[0], bytes, sizeof bytes) > 0) {
        }
        Q_EMIT requested();
    });

    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Once only: should saving hang, a second signal ends the program at once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signalNumber : EndingSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

ShutdownRequests::~ShutdownRequests()
{
    if (signalPipeWriteEnd < 0)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (const int signalNumber : EndingSignals)
        ::sigaction(signalNumber, &action, nullptr);
    signalPipeWriteEnd = -1;
    platform_->notifier.reset();
    ::close(platform_->pipe[0]);
    ::close(platform_->pipe[1]);
}

} // namespace qtx
