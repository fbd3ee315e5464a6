// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/file_access.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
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

// All of the file from its start.
std::optional<std::string> ReadAll(int fd)
{
    std::string text;
    char buffer[8192];
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
}

// flock belongs to the open file description, so it conflicts with another
// descriptor of this very process too, and the kernel drops it when the process
// dies in any way.
bool Hold(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

class PosixFileAccess final : public FileAccess {
public:
    Opened open(const std::string& path, OpenMode mode) override;
    bool lockExclusive(const FileHandle& file) override;
    bool exists(const std::string& path) override;
    EntryKind kind(const std::string& path) override;
    long long size(const FileHandle& file) override;
    int lastByte(const FileHandle& file, long long length) override;
    long long write(const FileHandle& file, const char* data, std::size_t length) override;
    bool syncData(const FileHandle& file) override;
    bool truncate(const FileHandle& file, long long length) override;
    std::optional<std::string> readAll(const FileHandle& file) override;
    std::optional<std::string> readAt(const FileHandle& file, long long offset, std::size_t length) override;
    std::vector<std::string> list(const std::string& folder, std::string_view suffix) override;
    bool remove(const FileHandle& file, const std::string& path) override;
    void syncFolderOf(const std::string& path) override;

private:
    static Opened openExisting(const std::string& path);
    static Opened readExisting(const std::string& path);
    FileHandle createHeld(const std::string& path);
    static Opened holdExisting(const std::string& path, int access);
};

PosixFileAccess::Opened PosixFileAccess::open(const std::string& path, OpenMode mode)
{
    switch (mode) {
    case OpenMode::AppendExisting:
        return openExisting(path);
    case OpenMode::CreateNew:
        return {
            FileHandle::Adopt(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666)),
            false};
    case OpenMode::CreateHeld:
        return {createHeld(path), false};
    case OpenMode::HoldExisting:
        return holdExisting(path, O_RDWR | O_APPEND);
    case OpenMode::HoldExistingToRead:
        return holdExisting(path, O_RDONLY);
    case OpenMode::ReadExisting:
        return readExisting(path);
    }
    return {};
}

PosixFileAccess::Opened PosixFileAccess::readExisting(const std::string& path)
{
    FileHandle file = FileHandle::Adopt(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid())
        return {FileHandle(), errno == ENOENT};
    // A folder opens for reading too, and a pipe has nothing to look at.
    struct stat status {};
    if (::fstat(DescriptorOf(file), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return {std::move(file), false};
}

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

FileHandle PosixFileAccess::createHeld(const std::string& path)
{
    // Made and held under another name first: a copy starting just now must never
    // find it at path unheld, take it for abandoned and remove it. The link puts
    // it at path only when nothing is there yet.
    const std::string making = path + ".making";
    const auto make = [&making] {
        return ::open(making.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
    };
    int fd = make();
    if (fd < 0 && errno == ENOENT) { // the folder went away while the program ran
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(making).parent_path(), ignored);
        fd = make();
    }
    if (fd < 0)
        return FileHandle();
    const bool placed = Hold(fd) && ::link(making.c_str(), path.c_str()) == 0;
    ::unlink(making.c_str());
    if (!placed) {
        ::close(fd);
        return FileHandle();
    }
    // The new file's folder entry on the disk, as the result file's.
    syncFolderOf(path);
    return FileHandle::Adopt(fd);
}

PosixFileAccess::Opened PosixFileAccess::holdExisting(const std::string& path, int access)
{
    // flock needs no write access: a file that may only be read is held as well.
    const int fd = ::open(path.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    if (!Hold(fd)) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return {FileHandle(), false, held};
    }
    return {FileHandle::Adopt(fd), false};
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

EntryKind PosixFileAccess::kind(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return EntryKind::Missing;
    if (S_ISREG(status.st_mode))
        return EntryKind::File;
    if (S_ISDIR(status.st_mode))
        return EntryKind::Folder;
    if (S_ISLNK(status.st_mode))
        return EntryKind::Link;
    return EntryKind::Other;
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

std::optional<std::string> PosixFileAccess::readAll(const FileHandle& file)
{
    return ReadAll(DescriptorOf(file));
}

std::optional<std::string> PosixFileAccess::readAt(const FileHandle& file, long long offset,
                                                   std::size_t length)
{
    std::string bytes(length, '\0');
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(DescriptorOf(file), bytes.data() + got, length - got,
                                  static_cast<off_t>(offset) + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

std::vector<std::string> PosixFileAccess::list(const std::string& folder, std::string_view suffix)
{
    std::vector<std::string> paths;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return paths;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
            paths.push_back(prefix + std::string(name));
    }
    ::closedir(dir);
    return paths;
}

bool PosixFileAccess::remove(const FileHandle&, const std::string& path)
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
    return ReadAll(DescriptorOf(file));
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
