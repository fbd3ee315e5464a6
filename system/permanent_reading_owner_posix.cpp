// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// flock on a lock file every user can open, and one description file a user
// beside it, in a folder of their own next to the reader lock: the folder is
// sticky, so no user can rewrite another's file, and the newest description
// that is not empty is the holder's. The station's service may write in that
// folder only, which tmpfiles.d makes at boot.
#include "system/permanent_reading_owner.h"

#include "system/reader_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace qtx {

namespace {

constexpr const char* DescriptionEnd = ".owner";

// The reader lock's name without ".lock", and "-permanent": the folder.
std::string folderPath()
{
    std::string name = ReaderLockName();
    const std::string end = ".lock";
    if (name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0)
        name.resize(name.size() - end.size());
    return name + "-permanent";
}

std::string lockPath()
{
    return folderPath() + "/owner.lock";
}

std::string descriptionPath(uid_t user)
{
    return folderPath() + '/' + std::to_string(user) + DescriptionEnd;
}

// A folder, not a link, sticky when others may write in it: then no user but
// the folder's owner can take another's file away.
bool isSafeFolder(const struct stat& status)
{
    const bool sharedWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return S_ISDIR(status.st_mode) && (!sharedWrite || (status.st_mode & S_ISVTX) != 0);
}

// Made here, the folder gets the mode every user needs whatever the umask.
bool haveFolder()
{
    const std::string path = folderPath();
    if (::mkdir(path.c_str(), 01777) == 0)
        ::chmod(path.c_str(), 01777);
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && isSafeFolder(status);
}

bool isRegularFile(int fd, struct stat& status)
{
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

int closed(int fd)
{
    ::close(fd);
    return -1;
}

// Made here, the file gets the mode every user needs whatever the umask; one
// that is there already is opened for reading only, which flock needs no more
// than, and never through a symbolic link.
int openLockFile()
{
    if (!haveFolder())
        return -1;
    const std::string path = lockPath();
    constexpr int Flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(path.c_str(), Flags | O_CREAT | O_EXCL, 0644);
    const bool made = fd >= 0;
    if (!made && errno == EEXIST)
        fd = ::open(path.c_str(), Flags);
    struct stat status {};
    if (fd >= 0 && !isRegularFile(fd, status))
        return closed(fd);
    if (made)
        ::fchmod(fd, 0644);
    return fd;
}

// This user's own description file: a regular file this user owns, else none.
int openOwnDescription()
{
    const std::string path = descriptionPath(::geteuid());
    constexpr int Flags = O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(path.c_str(), Flags | O_CREAT | O_EXCL, 0644);
    const bool made = fd >= 0;
    if (!made && errno == EEXIST)
        fd = ::open(path.c_str(), Flags);
    struct stat status {};
    if (fd >= 0 && (!isRegularFile(fd, status) || status.st_uid != ::geteuid()))
        return closed(fd);
    if (made)
        ::fchmod(fd, 0644);
    return fd;
}

std::string userName(uid_t user)
{
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_name;
    return std::to_string(user);
}

// The user id in a description file's name, or none.
std::optional<uid_t> describedUser(const std::string& name)
{
    const std::string end = DescriptionEnd;
    if (name.size() <= end.size() || name.compare(name.size() - end.size(), end.size(), end) != 0)
        return std::nullopt;
    const std::string digits = name.substr(0, name.size() - end.size());
    if (digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const unsigned long long user = std::stoull(digits);
    if (user > static_cast<uid_t>(-1))
        return std::nullopt;
    return static_cast<uid_t>(user);
}

// The newest description that is not empty, in a file owned by the user its
// name gives; the user name comes from that owner, not from the text.
OwnerDescription newestDescription()
{
    OwnerDescription newest;
    struct stat folder {};
    if (::lstat(folderPath().c_str(), &folder) != 0 || !isSafeFolder(folder))
        return newest;
    DIR* entries = ::opendir(folderPath().c_str());
    if (!entries)
        return newest;
    struct timespec newestTime {};
    bool found = false;
    while (const dirent* entry = ::readdir(entries)) {
        const std::optional<uid_t> user = describedUser(entry->d_name);
        if (!user)
            continue;
        const int fd =
            ::openat(::dirfd(entries), entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat status {};
        const bool usable = isRegularFile(fd, status) && status.st_uid == *user && status.st_size > 0;
        const bool newer =
            !found || status.st_mtim.tv_sec > newestTime.tv_sec ||
            (status.st_mtim.tv_sec == newestTime.tv_sec && status.st_mtim.tv_nsec > newestTime.tv_nsec);
        if (usable && newer) {
            char text[4096];
            const ssize_t length = ::read(fd, text, sizeof text);
            if (length > 0) {
                newest = ParseDescription(std::string_view(text, static_cast<std::size_t>(length)));
                newest.user = userName(*user);
                newestTime = status.st_mtim;
                found = true;
            }
        }
        ::close(fd);
    }
    ::closedir(entries);
    return newest;
}

} // namespace

struct PermanentReadingOwner::Held {
    int lock = -1;
    int description = -1;
};

PermanentReadingOwner::PermanentReadingOwner() = default;

PermanentReadingOwner::~PermanentReadingOwner()
{
    release();
}

bool PermanentReadingOwner::take(const OwnerDescription& description)
{
    if (held_)
        return true;
    const int fd = openLockFile();
    if (fd < 0)
        return true;
    // Another program's look at the owner holds the lock for a moment only.
    constexpr int Attempts = 5;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            held_ = std::make_unique<Held>();
            held_->lock = fd;
            describe(description);
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(fd);
    return false;
}

void PermanentReadingOwner::describe(const OwnerDescription& description)
{
    if (!held_)
        return;
    if (held_->description < 0)
        held_->description = openOwnDescription();
    if (held_->description < 0)
        return;
    const std::string text = DescriptionText(description);
    if (::ftruncate(held_->description, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(held_->description, text.data(), text.size(), 0);
    }
}

void PermanentReadingOwner::release()
{
    if (!held_)
        return;
    // Emptied before the lock goes: a description is never read as a later holder's.
    if (held_->description >= 0) {
        [[maybe_unused]] const int emptied = ::ftruncate(held_->description, 0);
        ::close(held_->description);
    }
    ::close(held_->lock);
    held_.reset();
}

bool PermanentReadingOwner::holds() const
{
    return held_ != nullptr;
}

std::optional<OwnerDescription> RunningPermanentReader()
{
    const int fd = ::open(lockPath().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    // A shared look: two looks at once do not see each other as the owner.
    const bool free = !isRegularFile(fd, status) || ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    if (free)
        return std::nullopt;
    return newestDescription();
}

OwnerDescription ThisProcessAs(OwnerProgram program, std::string resultFile)
{
    return {program, userName(::geteuid()), static_cast<long long>(::getpid()), std::move(resultFile)};
}

} // namespace qtx
