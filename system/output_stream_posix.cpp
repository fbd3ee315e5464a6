// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/output_stream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qtx {

struct OutputStream::Platform {
    int fd = -1;
    // The flags to put back on a shared description; -1 when none were changed.
    int sharedFlags = -1;
};

OutputStream::OutputStream(StandardStream which) : platform_(std::make_unique<Platform>())
{
    const int fd = which == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
    platform_->fd = fd;
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return;
    if (::isatty(fd) == 1) {
        // The terminal's description is the shell's too: one of our own in its
        // place, so that the shell's reads never find it non-blocking.
        const char* name = ::ttyname(fd);
        const int own = name ? ::open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC) : -1;
        if (own >= 0) {
            ::dup2(own, fd);
            ::close(own);
        }
        return;
    }
    if (!S_ISFIFO(status.st_mode) && !S_ISSOCK(status.st_mode))
        return; // a file or a device such as /dev/null, which never waits
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0)
        platform_->sharedFlags = flags;
}

// Whoever shares the pipe finds it as it was.
OutputStream::~OutputStream()
{
    if (platform_->sharedFlags >= 0)
        ::fcntl(platform_->fd, F_SETFL, platform_->sharedFlags);
}

StreamWrite OutputStream::write(std::string_view bytes)
{
    StreamWrite result;
    while (result.taken < bytes.size()) {
        const ssize_t n = ::write(platform_->fd, bytes.data() + result.taken, bytes.size() - result.taken);
        if (n > 0) {
            result.taken += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        if (errno == EPIPE)
            result.closed = true;
        else
            result.failure = std::strerror(errno);
        break;
    }
    return result;
}

void OutputStream::waitUntilWritable(std::chrono::milliseconds timeout)
{
    pollfd stream{platform_->fd, POLLOUT, 0};
    ::poll(&stream, 1, static_cast<int>(timeout.count()));
}

} // namespace qtx
