// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
//
// Preloaded into a program under test, to put it in the spot a fault campaign
// aims at:
//   QTX_STOP_AFTER_SYNC=TEXT  after the first fdatasync of a file whose path holds
//                            TEXT, the file QTX_STOP_MARK is made and the program
//                            stops for good, to be killed there;
//   QTX_STOP_BEFORE_WRITE=TEXT  before a write whose bytes begin with TEXT, the
//                            file QTX_STOP_MARK is made and the program stops
//                            for good, nothing of that write on the disk;
//   QTX_READ_ONLY_FOLDER=DIR  nothing can be made or written under DIR (its path
//                            ending in a separator), as on a read-only file system,
//                            even for root; several paths separated by ':', and a
//                            path that ends in a name's start refuses those names;
//   QTX_FAIL_SYNC=TEXT        every fdatasync of a file whose path holds TEXT fails
//                            with EIO, as a failing disk does;
//   QTX_FAIL_CUT=TEXT         so does every ftruncate of such a file;
//   QTX_FAULTS_WHILE=PATH     those two only while PATH exists.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Function> Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool UnderReadOnlyFolder(const char* path)
{
    const char* folders = std::getenv("QTX_READ_ONLY_FOLDER");
    if (!folders || !path)
        return false;
    for (const char* folder = folders; *folder;) {
        const char* end = std::strchr(folder, ':');
        const std::size_t length = end ? static_cast<std::size_t>(end - folder) : std::strlen(folder);
        if (length > 0 && std::strncmp(path, folder, length) == 0)
            return true;
        folder += length + (end ? 1 : 0);
    }
    return false;
}

// Whether the path of the open file fd holds text.
bool PathHolds(int fd, const char* text)
{
    char link[64];
    char path[4096] = {};
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    return readlink(link, path, sizeof path - 1) >= 0 && std::strstr(path, text);
}

// Whether the fault named by variable hits the file fd.
bool Fails(const char* variable, int fd)
{
    const char* text = std::getenv(variable);
    const char* mark = std::getenv("QTX_FAULTS_WHILE");
    return text && *text && (!mark || access(mark, F_OK) == 0) && PathHolds(fd, text);
}

bool Writes(int flags)
{
    return (flags & (O_CREAT | O_WRONLY | O_RDWR | O_TRUNC)) != 0;
}

int Refused()
{
    errno = EROFS;
    return -1;
}

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);

mode_t ModeOf(int flags, va_list& arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (Writes(flags) && UnderReadOnlyFolder(path))
        return Refused();
    return Next<Open>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (Writes(flags) && UnderReadOnlyFolder(path))
        return Refused();
    return Next<Open>("open64")(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (Writes(flags) && UnderReadOnlyFolder(path))
        return Refused();
    return Next<OpenAt>("openat")(folder, path, flags, mode);
}

int mkdir(const char* path, mode_t mode)
{
    if (UnderReadOnlyFolder(path))
        return Refused();
    return Next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int link(const char* from, const char* to)
{
    if (UnderReadOnlyFolder(to))
        return Refused();
    return Next<int (*)(const char*, const char*)>("link")(from, to);
}

ssize_t write(int fd, const void* bytes, size_t count)
{
    const char* aim = std::getenv("QTX_STOP_BEFORE_WRITE");
    const char* mark = std::getenv("QTX_STOP_MARK");
    if (aim && *aim && mark && count >= std::strlen(aim) && std::memcmp(bytes, aim, std::strlen(aim)) == 0) {
        const int made = Next<Open>("open")(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (made >= 0)
            close(made);
        for (;;)
            pause();
    }
    return Next<ssize_t (*)(int, const void*, size_t)>("write")(fd, bytes, count);
}

int ftruncate(int fd, off_t length)
{
    if (Fails("QTX_FAIL_CUT", fd)) {
        errno = EIO;
        return -1;
    }
    return Next<int (*)(int, off_t)>("ftruncate")(fd, length);
}

int fdatasync(int fd)
{
    if (Fails("QTX_FAIL_SYNC", fd)) {
        errno = EIO;
        return -1;
    }
    const int result = Next<int (*)(int)>("fdatasync")(fd);
    const char* aim = std::getenv("QTX_STOP_AFTER_SYNC");
    const char* mark = std::getenv("QTX_STOP_MARK");
    if (!aim || !*aim || !mark || !PathHolds(fd, aim))
        return result;
    const int made = Next<Open>("open")(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (made >= 0)
        close(made);
    for (;;)
        pause();
}
}
