// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// flock on a lock file that every user may open.
#include "system/reader_lock.h"

#include "system/environment.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace qtx {

namespace {

constexpr const char* LockFileName = "qtx-basic-reader.lock";
constexpr const char* SharedLockFolder = "/run/lock/";

class LockFile : public ReaderLock {
public:
    explicit LockFile(const std::string& path) : fd_(openShared(path)), reason_(fd_ < 0 ? whyNot(path) : "")
    {
        if (fd_ >= 0 && !isRegularFile(fd_)) {
            ::close(fd_);
            fd_ = -1;
            reason_ = unusable(path, "it is not a regular file");
        }
    }
    ~LockFile() override
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    bool tryLock() override { return fd_ < 0 || flock(fd_, LOCK_EX | LOCK_NB) == 0; }
    void unlock() override
    {
        if (fd_ >= 0)
            flock(fd_, LOCK_UN);
    }
    std::string unusableReason() const override { return reason_; }

    // Linux lists every lock in /proc/locks with its holder's process and the
    // device and inode of its file.
    std::optional<LockHolder> holder() const override
    {
        struct stat status {};
        if (fd_ < 0 || ::fstat(fd_, &status) != 0)
            return std::nullopt;
        std::ifstream locks("/proc/locks");
        std::string line;
        while (std::getline(locks, line)) {
            std::istringstream fields(line);
            std::string number, kind, mode, access, lockedFile;
            int pid = 0;
            fields >> number >> kind;
            if (kind == "->")
                continue; // one waiting for the lock, not holding it
            fields >> mode >> access >> pid >> lockedFile;
            if (fields && pid > 0 && isFileOf(lockedFile, status))
                return LockHolder{pid, processName(pid)};
        }
        return std::nullopt;
    }

private:
    // MAJOR:MINOR:INODE, the device's numbers in hexadecimal.
    static bool isFileOf(const std::string& listed, const struct stat& status)
    {
        unsigned deviceMajor = 0, deviceMinor = 0;
        unsigned long long inode = 0;
        return std::sscanf(listed.c_str(), "%x:%x:%llu", &deviceMajor, &deviceMinor, &inode) == 3 &&
               deviceMajor == major(status.st_dev) && deviceMinor == minor(status.st_dev) &&
               inode == status.st_ino;
    }

    static std::string processName(int pid)
    {
        std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
        std::string name;
        std::getline(comm, name);
        return name;
    }

    // The service user and the desktop user share the file: one this program
    // creates is made writable for all whatever the umask. One that exists is
    // opened as it is, never through a link and never with its mode changed, so
    // that a link laid at the path cannot hand another file to a program run as
    // root; flock needs no more than reading. O_NONBLOCK keeps a FIFO at the path
    // from holding the open.
    static int openShared(const std::string& path)
    {
        constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | Flags, 0666);
        if (fd >= 0) {
            ::fchmod(fd, 0666);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
        fd = ::open(path.c_str(), O_RDWR | Flags);
        if (fd < 0 && errno == EACCES)
            fd = ::open(path.c_str(), O_RDONLY | Flags);
        return fd;
    }

    static bool isRegularFile(int fd)
    {
        struct stat status {};
        return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    }

    // From the errno of the failed open.
    static std::string whyNot(const std::string& path)
    {
        if (errno == ELOOP)
            return unusable(path, "it is a symbolic link");
        return unusable(path, std::strerror(errno));
    }

    static std::string unusable(const std::string& path, const std::string& why)
    {
        return "The reader lock " + path + " cannot be used (" + why +
               "); another program may use the reader at the same time.";
    }

    int fd_;
    std::string reason_;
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
