#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qtx {

// Files that several processes share in one folder: a lock file they take turns
// on, and files that are only ever replaced whole. Paths are UTF-8. Failures
// throw std::runtime_error, naming the file and what the system said.

// The folder, and any folder above it that is missing.
void CreateFolders(const std::string& folder);

// A lock file, created when missing and open for the object's lifetime.
class FileLock {
public:
    explicit FileLock(std::string path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits while another process holds it.
    void lock() const;
    void unlock() const;

private:
    std::string path_;
    std::intptr_t handle_ = -1; // a descriptor on POSIX, a HANDLE on Windows
};

// All of a file; none when there is no file of that name.
std::optional<std::string> ReadFileText(const std::string& path);

// Puts text in the file's place: it is written to a temporary file beside it and
// renamed over it, so that no reader ever sees half a file.
void ReplaceFileText(const std::string& path, const std::string& text);

} // namespace qtx
