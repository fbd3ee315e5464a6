#include "system/file_access.h"

#include <cerrno>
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
    return {FileHandle(fd), false};
}

FileHandle PosixFileAccess::create(const std::string& path)
{
    return FileHandle(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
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
    ::close(DescriptorOf(file));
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

std::unique_ptr<FileAccess> MakeFileAccess()
{
    return std::make_unique<PosixFileAccess>();
}

} // namespace qtx
