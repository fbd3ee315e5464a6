// flock on a lock file that every user may open.
#include "system/reader_lock.h"

#include "system/environment.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qtx {

namespace {

constexpr const char* LockFileName = "qtx-basic-reader.lock";
constexpr const char* SharedLockFolder = "/run/lock/";

class LockFile : public ReaderLock {
public:
    explicit LockFile(const std::string& path) : fd_(openShared(path)) {}
    ~LockFile() override
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // A lock file that cannot be opened at all does not stop the reader: the
    // program then works as it did alone.
    bool tryLock() override { return fd_ < 0 || flock(fd_, LOCK_EX | LOCK_NB) == 0; }
    void unlock() override
    {
        if (fd_ >= 0)
            flock(fd_, LOCK_UN);
    }

private:
    // The service user and the desktop user share the file: it is made writable
    // for all whatever the umask. A file that another user made is only opened
    // for reading when it cannot be written; flock needs no more.
    static int openShared(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0) {
            struct stat status {};
            if (::fstat(fd, &status) == 0 && status.st_uid == ::geteuid())
                ::fchmod(fd, 0666);
            return fd;
        }
        return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }

    int fd_;
};

} // namespace

std::string ReaderLockName()
{
    const std::string chosen = EnvironmentVariable("QTX_READER_LOCK");
    if (!chosen.empty())
        return chosen;
    if (::access(SharedLockFolder, W_OK) == 0)
        return std::string(SharedLockFolder) + LockFileName;
    return RuntimeFolder() + LockFileName;
}

std::unique_ptr<ReaderLock> MakeMachineReaderLock()
{
    return std::make_unique<LockFile>(ReaderLockName());
}

} // namespace qtx
