// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// A lock file decides which copy is first; the first copy listens on a local
// socket beside it, where a later copy asks it to come forward.
#include "system/session_copy.h"

#include "system/environment.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qtx {

namespace {

// How long a later copy waits for a first copy that is still starting.
constexpr int ReachAttempts = 30;
constexpr int ReachPauseMs = 100;
constexpr char ForwardRequest[] = "forward\n";

// The display the session shows on, as a name can carry it: ":0" becomes "0".
QString displayOfSession()
{
    std::string display = qtx::EnvironmentVariable("WAYLAND_DISPLAY");
    if (display.empty())
        display = qtx::EnvironmentVariable("DISPLAY");
    QString name;
    for (const QChar c : QString::fromStdString(display))
        if (c.isLetterOrNumber() || c == u'-' || c == u'.' || c == u'_')
            name += c;
    return name;
}

} // namespace

QString SessionCopyName(const QString& program)
{
    // $XDG_RUNTIME_DIR belongs to one user; /tmp is shared and takes the user's id.
    const bool ownFolder = !qtx::EnvironmentVariable("XDG_RUNTIME_DIR").empty();
    const QString user = ownFolder ? QString() : u'-' + QString::number(::getuid());
    return QString::fromStdString(qtx::RuntimeFolder()) + program + user + u'-' + displayOfSession();
}

struct SessionCopy::Platform {
    QString name;
    int lockFile = -1;
    // No lock file to be had (a runtime folder this user cannot write, as after
    // su): there is no telling, and this copy runs rather than none.
    bool lockUnavailable = false;
    QLocalServer server;

    ~Platform()
    {
        server.close();
        if (lockFile >= 0)
            ::close(lockFile);
    }
};

SessionCopy::SessionCopy(const QString& program, QObject* parent)
    : QObject(parent), platform_(std::make_unique<Platform>())
{
    Platform& p = *platform_;
    p.name = SessionCopyName(program);
    p.lockFile = ::open(QFile::encodeName(p.name + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    p.lockUnavailable = p.lockFile < 0;
    if (p.lockFile >= 0 && ::flock(p.lockFile, LOCK_EX | LOCK_NB) != 0) {
        ::close(p.lockFile);
        p.lockFile = -1;
    }
    if (!isFirst())
        return;
    // The lock is ours: a socket left by a copy that crashed is stale.
    QLocalServer::removeServer(p.name + ".socket");
    p.server.setSocketOptions(QLocalServer::UserAccessOption);
    p.server.listen(p.name + ".socket");
    connect(&p.server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* later = platform_->server.nextPendingConnection()) {
            connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
            connect(later, &QLocalSocket::readyRead, this, [this, later] {
                if (later->readAll().contains(ForwardRequest))
                    Q_EMIT forwardAsked();
            });
        }
    });
}

SessionCopy::~SessionCopy() = default;

bool SessionCopy::isFirst() const
{
    return platform_->lockFile >= 0 || platform_->lockUnavailable;
}

// The first copy is asked over the socket and raises its own window.
void SessionCopy::setWindow(quintptr) {}

bool SessionCopy::bringFirstForward()
{
    for (int attempt = 0; attempt < ReachAttempts; ++attempt) {
        QLocalSocket first;
        first.connectToServer(platform_->name + ".socket");
        if (first.waitForConnected(ReachPauseMs * 10)) {
            first.write(ForwardRequest);
            const bool sent = first.waitForBytesWritten(ReachPauseMs * 10);
            first.disconnectFromServer();
            return sent;
        }
        QThread::msleep(ReachPauseMs);
    }
    return false;
}

} // namespace qtx
