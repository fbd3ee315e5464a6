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
#include <sys/stat.h>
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

// The folder of the place: this user's alone, so that no other user can hold
// the place or lay a link there. Made when missing; false when another user's.
bool isOwnFolder(const QString& name)
{
    const QByteArray folder = QFile::encodeName(name.left(name.lastIndexOf(u'/')));
    if (!qtx::EnvironmentVariable("XDG_RUNTIME_DIR").empty())
        return true;
    ::mkdir(folder.constData(), 0700);
    struct stat status {};
    return ::lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The lock file, never through a link, and only a plain file of this user's
// with one name.
int openLockFile(const QString& name)
{
    if (!isOwnFolder(name))
        return -1;
    const int fd = ::open(QFile::encodeName(name + ".lock").constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat status {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1 ||
                    status.st_uid != ::getuid())) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QString SessionCopyName(const QString& program)
{
    // $XDG_RUNTIME_DIR belongs to one user; in the shared /tmp, the place is in
    // a folder of the user's own, named with the user's id.
    const bool ownFolder = !qtx::EnvironmentVariable("XDG_RUNTIME_DIR").empty();
    const QString folder = ownFolder ? QString() : program + u'-' + QString::number(::getuid()) + u'/';
    return QString::fromStdString(qtx::RuntimeFolder()) + folder + program + u'-' + displayOfSession();
}

struct SessionCopy::Platform {
    QString name;
    int lockFile = -1;
    // No lock file to be had (a runtime folder this user cannot write, as after
    // su, or a place another user took): there is no telling, and this copy
    // runs rather than none.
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
    p.lockFile = openLockFile(p.name);
    p.lockUnavailable = p.lockFile < 0;
    if (p.lockFile >= 0 && ::flock(p.lockFile, LOCK_EX | LOCK_NB) != 0) {
        ::close(p.lockFile);
        p.lockFile = -1;
    }
    // Without the lock, the place is not this copy's to listen in.
    if (p.lockFile < 0)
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
