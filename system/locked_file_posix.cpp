// flock on the lock file, rename over the old file.
#include "system/locked_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace qtx {

namespace {

// Lets processes take turns through flock on a lock file, and reads or replaces whole files. The
// lock and the file functions know nothing of each other: a caller that reads, changes and
// replaces a file must hold the FileLock across all three steps. Failures become exceptions whose
// text comes from errno, so errorText has to run before another system call can change it.
std::string errorText(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
}

} // namespace

void CreateFolders(const std::string& folder)
{
    std::filesystem::create_directories(folder);
}

FileLock::FileLock(std::string path) : path_(std::move(path))
{
    handle_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (handle_ < 0)
        throw std::runtime_error(errorText("cannot open the lock file", path_));
}

// Closing the descriptor also drops a lock that is still held. The lock file itself stays, ready
// for the next process.
FileLock::~FileLock()
{
    ::close(static_cast<int>(handle_));
}

void FileLock::lock() const
{
    // A signal can interrupt the wait with EINTR, which is no failure, so the wait starts again.
    while (flock(static_cast<int>(handle_), LOCK_EX) != 0)
        if (errno != EINTR)
            throw std::runtime_error(errorText("cannot lock", path_));
}

void FileLock::unlock() const
{
    flock(static_cast<int>(handle_), LOCK_UN);
}

std::optional<std::string> ReadFileText(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing name counts as none; an empty file gives an empty string.
        if (errno == ENOENT)
            return std::nullopt;
        throw std::runtime_error(errorText("cannot open", path));
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // The message is built before close, which may overwrite errno.
            const std::string message = errorText("cannot read", path);
            ::close(fd);
            throw std::runtime_error(message);
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

void ReplaceFileText(const std::string& path, const std::string& text)
{
    // The temporary file lies in the same folder because rename cannot cross file systems. Process
    // 4242 replacing "a/b" writes "a/b.4242.tmp", apart from what other processes write.
    const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error(errorText("cannot create", temporary));
    std::size_t written = 0;
    while (written < text.size()) {
        // write may take only part of the text, so each round goes on from what has been written
        // so far.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    std::string failure;
    if (written != text.size())
        failure = errorText("cannot write", temporary);
    // Closed whether or not the writing worked, as some errors only surface here. The first
    // failure keeps its message.
    if (::close(fd) != 0 && failure.empty())
        failure = errorText("cannot write", temporary);
    if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
        failure = errorText("cannot replace", path);
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        throw std::runtime_error(failure);
    }
}

} // namespace qtx
