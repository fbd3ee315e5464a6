// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// flock on a lock file, and one description file a user beside it, in a folder
// of their own next to the reader lock. Only the users who may write in that
// folder take part: it is root's (or, made by the program itself, its user's),
// no other user may write in it, and it is sticky when its group may, so no
// member can rewrite another's file. The newest description that is not empty
// is the holder's. The station's service may write in that folder only, which
// tmpfiles.d makes at boot, with the lock in it.
#include "system/permanent_reading_owner.h"

#include "system/reader_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace qtx {

namespace {

constexpr const char* DescriptionEnd = ".owner";
constexpr const char* LockName = "owner.lock";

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
    return folderPath() + '/' + LockName;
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

// Only the users who may take part write in the folder: it belongs to root or
// to this user, no other user may write in it, and when its group may, it is
// sticky, so that no member takes another's file away. The package makes it
// root's, for the reader's group alone; any other user cannot even look in.
std::string unsafeFolderReason(const struct stat& status)
{
    if (!S_ISDIR(status.st_mode))
        return "it is not a folder";
    if (status.st_uid != 0 && status.st_uid != ::geteuid())
        return "it belongs to user " + std::to_string(status.st_uid) + ", not to root";
    if ((status.st_mode & S_IWOTH) != 0)
        return "every user may write in it";
    if ((status.st_mode & S_IWGRP) != 0 && (status.st_mode & S_ISVTX) == 0)
        return "its group may write in it and it is not sticky";
    return {};
}

std::string openFailure(const std::string& what, const std::string& path, int error)
{
    if (error == ELOOP)
        return what + " " + path + " is a symbolic link";
    if (error == EACCES)
        return "this user may not open " + what + " " + path +
               ": only root and the reader's group take part in permanent reading";
    return what + " " + path + " cannot be opened (" + std::strerror(error) + ")";
}

enum class Missing { Make, Leave };

// The folder, opened without following a link and checked as opened. Made here
// when missing and asked to, for this user alone; a look makes nothing.
int openFolder(std::string& reason, Missing missing = Missing::Make)
{
    const std::string path = folderPath();
    if (missing == Missing::Make && ::mkdir(path.c_str(), 0700) == 0)
        ::chmod(path.c_str(), 0700);
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Nothing there yet: the first to take it makes it.
        if (missing == Missing::Leave && error == ENOENT)
            return -1;
        struct stat status {};
        if (error == EACCES && ::lstat(path.c_str(), &status) == 0)
            if (const struct group* group = ::getgrgid(status.st_gid))
                reason = "this user may not open the folder " + path +
                         ": only root and the members of group " + group->gr_name +
                         " take part in permanent reading";
        // A link at the folder's path fails as not a folder.
        const bool link = ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
        if (reason.empty())
            reason = openFailure("the folder", path, link ? ELOOP : error);
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        reason = openFailure("the folder", path, errno);
        return closed(fd);
    }
    if (const std::string unsafe = unsafeFolderReason(status); !unsafe.empty()) {
        reason = "the folder " + path + " cannot be trusted: " + unsafe;
        return closed(fd);
    }
    return fd;
}

// A file of the folder, checked as opened: a regular file with one name, so
// that neither a link nor a hard link made by another hands over a file that
// is not ours, of one of the owners given.
std::string unsafeFileReason(int fd, uid_t owner, uid_t otherOwner)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return std::strerror(errno);
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file";
    if (status.st_nlink != 1)
        return "it has more than one name (a hard link)";
    if (status.st_uid != owner && status.st_uid != otherOwner && status.st_uid != 0)
        return "it belongs to user " + std::to_string(status.st_uid);
    return {};
}

// Made here, the file may be read by every user who reaches the folder, which
// flock needs no more than; one that is there already is opened as it is.
int openLockFile(std::string& reason, Missing missing = Missing::Make)
{
    const int folder = openFolder(reason, missing);
    if (folder < 0)
        return -1;
    struct stat folderStatus {};
    ::fstat(folder, &folderStatus);
    constexpr int Flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = missing == Missing::Make ? ::openat(folder, LockName, Flags | O_CREAT | O_EXCL, 0644) : -1;
    const bool made = fd >= 0;
    if (!made && (missing == Missing::Leave || errno == EEXIST))
        fd = ::openat(folder, LockName, Flags);
    const int error = errno;
    ::close(folder);
    const std::string path = lockPath();
    if (fd < 0) {
        if (missing == Missing::Make || error != ENOENT)
            reason = openFailure("the lock", path, error);
        return -1;
    }
    if (const std::string unsafe = unsafeFileReason(fd, ::geteuid(), folderStatus.st_uid); !unsafe.empty()) {
        reason = "the lock " + path + " cannot be trusted: " + unsafe;
        return closed(fd);
    }
    if (made)
        ::fchmod(fd, 0644);
    return fd;
}

// This user's own description file: a regular file with one name that this
// user owns, else none.
int openOwnDescription()
{
    std::string reason;
    const int folder = openFolder(reason);
    if (folder < 0)
        return -1;
    const std::string name = std::to_string(::geteuid()) + DescriptionEnd;
    constexpr int Flags = O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::openat(folder, name.c_str(), Flags | O_CREAT | O_EXCL, 0644);
    const bool made = fd >= 0;
    if (!made && errno == EEXIST)
        fd = ::openat(folder, name.c_str(), Flags);
    ::close(folder);
    if (fd >= 0 && !unsafeFileReason(fd, ::geteuid(), ::geteuid()).empty())
        return closed(fd);
    struct stat status {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || status.st_uid != ::geteuid()))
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
    std::string reason;
    const int folder = openFolder(reason, Missing::Leave);
    if (folder < 0)
        return newest;
    DIR* entries = ::fdopendir(folder);
    if (!entries) {
        ::close(folder);
        return newest;
    }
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
        const bool usable =
            isRegularFile(fd, status) && status.st_nlink == 1 && status.st_uid == *user && status.st_size > 0;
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
    unusable_.clear();
    const int fd = openLockFile(unusable_);
    if (fd < 0)
        return false;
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
            unusable_ = "the lock " + lockPath() + " cannot be taken (" + std::strerror(errno) + ")";
            ::close(fd);
            return false;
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

std::string PermanentReadingOwner::unusableReason() const
{
    return unusable_;
}

bool PermanentReadingOwner::holds() const
{
    return held_ != nullptr;
}

std::optional<OwnerDescription> RunningPermanentReader()
{
    std::string reason;
    const int fd = openLockFile(reason, Missing::Leave);
    if (fd < 0)
        return std::nullopt;
    // A shared look: two looks at once do not see each other as the owner.
    const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    if (free)
        return std::nullopt;
    return newestDescription();
}

std::string PermanentReadingUnusableReason()
{
    std::string reason;
    const int fd = openLockFile(reason, Missing::Leave);
    if (fd >= 0)
        ::close(fd);
    return reason;
}

OwnerDescription ThisProcessAs(OwnerProgram program, std::string resultFile)
{
    return {program, userName(::geteuid()), static_cast<long long>(::getpid()), std::move(resultFile)};
}

} // namespace qtx
