// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/file_access.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qtx {

namespace {

int DescriptorOf(const FileHandle& file)
{
    return static_cast<int>(file.value());
}

class PosixFileAccess final : public FileAccess {
public:
    Opened openExisting(const std::string& path) override;
    FileHandle create(const std::string& path) override;
    bool lockExclusive(const FileHandle& file) override;
    bool exists(const std::string& path) override;
    long long size(const FileHandle& file) override;
    int lastByte(const FileHandle& file, long long length) override;
    long long write(const FileHandle& file, const char* data, std::size_t length) override;
    bool syncData(const FileHandle& file) override;
    bool truncate(const FileHandle& file, long long length) override;
    void close(FileHandle file) override;
    bool removeCreated(const FileHandle& file, const std::string& path) override;
    void syncFolderOf(const std::string& path) override;
};

PosixFileAccess::Opened PosixFileAccess::openExisting(const std::string& path)
{
    // Non-blocking so that a FIFO without a reader fails instead of hanging the
    // tick; it has no effect on a regular file.
    constexpr int flags = O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDWR | flags);
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.c_str(), O_WRONLY | flags); // a file we may write but not read
    if (fd < 0)
        return {FileHandle(), errno == ENOENT};
    return {FileHandle::Adopt(fd), false};
}

FileHandle PosixFileAccess::create(const std::string& path)
{
    return FileHandle::Adopt(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
}

// Linux keeps two kinds of advisory lock apart: flock, and the record locks of
// fcntl and lockf. Another program may hold either. The record lock is taken as an
// open file description lock, which conflicts with the classic ones but belongs to
// this descriptor alone, so closing any other descriptor of the file cannot drop it.
bool PosixFileAccess::lockExclusive(const FileHandle& file)
{
    const int fd = DescriptorOf(file);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    struct flock wholeFile {};
    wholeFile.l_type = F_WRLCK;
    wholeFile.l_whence = SEEK_SET;
    wholeFile.l_start = 0;
    wholeFile.l_len = 0;
    return ::fcntl(fd, F_OFD_SETLK, &wholeFile) == 0;
}

bool PosixFileAccess::exists(const std::string& path)
{
    // A link counts, wherever it points.
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

long long PosixFileAccess::size(const FileHandle& file)
{
    // Lines go to regular files only: a device or pipe could not be cut back.
    struct stat status {};
    if (::fstat(DescriptorOf(file), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return status.st_size;
}

int PosixFileAccess::lastByte(const FileHandle& file, long long length)
{
    unsigned char byte = 0;
    if (length <= 0 || ::pread(DescriptorOf(file), &byte, 1, static_cast<off_t>(length - 1)) != 1)
        return -1;
    return byte;
}

long long PosixFileAccess::write(const FileHandle& file, const char* data, std::size_t length)
{
    ssize_t written;
    do
        written = ::write(DescriptorOf(file), data, length);
    while (written < 0 && errno == EINTR);
    return written;
}

bool PosixFileAccess::syncData(const FileHandle& file)
{
    return ::fdatasync(DescriptorOf(file)) == 0;
}

bool PosixFileAccess::truncate(const FileHandle& file, long long length)
{
    return ::ftruncate(DescriptorOf(file), static_cast<off_t>(length)) == 0;
}

void PosixFileAccess::close(FileHandle file)
{
    file.close();
}

bool PosixFileAccess::removeCreated(const FileHandle&, const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

void PosixFileAccess::syncFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void FileHandle::close() noexcept
{
    if (valid())
        ::close(static_cast<int>(std::exchange(value_, Invalid)));
}

bool MakeFolders(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

std::string_view PathSeparators()
{
    return "/";
}

bool OfficeLockFileTellsHeld()
{
    return true;
}

FileHandle OpenLockFile(const std::string& path)
{
    return FileHandle::Adopt(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
}

bool WaitForLock(const FileHandle& lockFile)
{
    while (::flock(DescriptorOf(lockFile), LOCK_EX) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

void Unlock(const FileHandle& lockFile)
{
    ::flock(DescriptorOf(lockFile), LOCK_UN);
}

std::optional<std::string> ReadWholeFile(const std::string& path, bool& missing)
{
    const FileHandle file = FileHandle::Adopt(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    missing = !file.valid() && errno == ENOENT;
    if (!file.valid())
        return std::nullopt;
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(DescriptorOf(file), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string ReplaceWholeFile(const std::string& path, const std::string& text)
{
    const auto failed = [](const std::string& what, const std::string& name) {
        return what + " " + name + ": " + LastSystemError();
    };
    const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return failed("cannot create", temporary);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    std::string failure;
    if (written != text.size())
        failure = failed("cannot write", temporary);
    if (::close(fd) != 0 && failure.empty())
        failure = failed("cannot write", temporary);
    if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
        failure = failed("cannot replace", path);
    if (!failure.empty())
        ::unlink(temporary.c_str());
    return failure;
}

std::string LastSystemError()
{
    return std::strerror(errno);
}

std::unique_ptr<FileAccess> MakeFileAccess()
{
    return std::make_unique<PosixFileAccess>();
}

} // namespace qtx
