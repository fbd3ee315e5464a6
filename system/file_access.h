// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qtx {

// An open file as the system names it: a descriptor on POSIX, a HANDLE on
// Windows. Only the system's file code makes one or looks at the value. It has one
// owner, and the file is closed when that owner lets go of it.
class FileHandle {
public:
    FileHandle() = default;
    ~FileHandle() { close(); }
    FileHandle(FileHandle&& other) noexcept : value_(std::exchange(other.value_, Invalid)) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        if (this != &other) {
            close();
            value_ = std::exchange(other.value_, Invalid);
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // The file the system just opened (or the system's "none"), owned from now on.
    static FileHandle Adopt(std::intptr_t value)
    {
        FileHandle file;
        file.value_ = value;
        return file;
    }

    bool valid() const { return value_ != Invalid; }
    std::intptr_t value() const { return value_; }
    // Closes the file now (file_access_<system>.cpp).
    void close() noexcept;

private:
    // No file on either system: no descriptor is -1, nor is any handle but
    // INVALID_HANDLE_VALUE.
    static constexpr std::intptr_t Invalid = -1;
    std::intptr_t value_ = Invalid;
};

// What a folder entry is.
enum class EntryKind { Missing, File, Folder, Link, Other };

// How a file is opened.
enum class OpenMode {
    // An existing regular file, for writing at its end; never created. Opened for
    // reading as well where the permissions allow, so that lastByte can see it.
    // On Windows without sharing: while another program holds the file open the
    // opening fails, and no other program can open it while lines go in.
    AppendExisting,
    // A new file, for writing only; fails when it cannot be made or already exists.
    CreateNew,
    // A new file, held from now on, for reading and appending; its folder made
    // when missing. It never shows at path unheld. Fails when it exists.
    CreateHeld,
    // The existing file, held from now on, for reading and appending; fails when
    // it is missing or another running copy holds it.
    HoldExisting,
    // The same, for reading only: for a file that cannot be written (a read-only
    // folder or file system).
    HoldExistingToRead,
    // An existing regular file, for reading only, to look at what it holds:
    // neither locked nor held, so that a read-only file, or one another program
    // has open, can be looked at. On Windows it shares reading, writing and
    // deletion; it still fails while another program has the file open without
    // sharing.
    ReadExisting,
};

// The file operations the program needs, so that tests can make any of them
// fail. Paths are UTF-8.
//
// A held file belongs to one running copy of the program: held while it runs, and
// let go by the system however the copy ends (a crash, kill -9, a power cut). A
// file nobody holds any more was left behind by a copy that no longer runs. On
// POSIX the hold is an flock; on Windows the file is open without sharing.
class FileAccess {
public:
    struct Opened {
        FileHandle file;
        bool missing = false; // no file of that name: the caller may create it
        // HoldExisting only: another running copy holds it, or looks at it this moment.
        bool held = false;
    };

    virtual ~FileAccess() = default;
    virtual Opened open(const std::string& path, OpenMode mode) = 0;
    // An exclusive lock, without waiting; false while another holder has one of
    // any kind the system knows.
    virtual bool lockExclusive(const FileHandle& file) = 0;
    // Whether the folder has an entry of that name, of whatever kind.
    virtual bool exists(const std::string& path) = 0;
    // The kind of the entry itself (a link is not followed).
    virtual EntryKind kind(const std::string& path) = 0;
    // Length of the file in bytes, or -1.
    virtual long long size(const FileHandle& file) = 0;
    // The last byte of a file of the given length, or -1 when it cannot be read.
    virtual int lastByte(const FileHandle& file, long long length) = 0;
    // Bytes written at the end (possibly fewer than length), or -1.
    virtual long long write(const FileHandle& file, const char* data, std::size_t length) = 0;
    // The file's data on the disk.
    virtual bool syncData(const FileHandle& file) = 0;
    virtual bool truncate(const FileHandle& file, long long length) = 0;
    // All of the file from its start; none when it cannot be read.
    virtual std::optional<std::string> readAll(const FileHandle& file) = 0;
    // Up to length bytes of the file from offset on; none when it cannot be read.
    virtual std::optional<std::string> readAt(const FileHandle& file, long long offset, std::size_t length)
    {
        std::optional<std::string> all = readAll(file);
        if (!all || offset < 0 || static_cast<std::size_t>(offset) > all->size())
            return all ? std::optional<std::string>(std::string()) : std::nullopt;
        return all->substr(static_cast<std::size_t>(offset), length);
    }
    // The paths of the entries in folder whose names end in suffix.
    virtual std::vector<std::string> list(const std::string& folder, std::string_view suffix) = 0;
    // Removes the file that file holds open at path (made by CreateNew or held);
    // it goes when the handle lets go, and no other copy opens it in between.
    virtual bool remove(const FileHandle& file, const std::string& path) = 0;
    // The folder entry of a newly created file on the disk, as far as the file
    // system supports it.
    virtual void syncFolderOf(const std::string& path) = 0;

    // All of bytes added at the end, on the disk.
    bool append(const FileHandle& file, std::string_view bytes)
    {
        while (!bytes.empty()) {
            const long long written = write(file, bytes.data(), bytes.size());
            if (written <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return syncData(file);
    }
    // The file cut to its first length bytes, on the disk.
    bool cutBack(const FileHandle& file, long long length)
    {
        return truncate(file, length) && syncData(file);
    }
};

// The characters that end a folder's name in a path: "/", and on Windows "\" as well.
std::string_view PathSeparators();

// Whether an office suite's lock file beside a file tells that the suite holds the
// file open. Not on Windows: there the suite's own hold refuses the opening
// without sharing, and a lock file left behind by a crash would hold the lines
// back for good with no reason shown.
bool OfficeLockFileTellsHeld();

// The folder and any folder above it that is missing (UTF-8); false when it is
// still not there.
bool MakeFolders(const std::string& folder);

// A lock file that processes take turns on: made when missing, open while its
// handle lives. Invalid when it cannot be opened (LastSystemError says why).
FileHandle OpenLockFile(const std::string& path);
// Waits while another process holds the lock file; false when the system refuses.
bool WaitForLock(const FileHandle& lockFile);
void Unlock(const FileHandle& lockFile);

// All of a file. None when it cannot be read; then missing tells whether there is
// no file of that name.
std::optional<std::string> ReadWholeFile(const std::string& path, bool& missing);

// Puts text in the file's place: it is written to a temporary file beside it and
// renamed over it, so that no reader ever sees half a file. Empty when done, else
// what failed: "cannot create|write|replace <path>: <what the system said>".
std::string ReplaceWholeFile(const std::string& path, const std::string& text);

// What the system said of the last call that failed, in words.
std::string LastSystemError();

// The file access of the system the program is built for.
std::unique_ptr<FileAccess> MakeFileAccess();

} // namespace qtx
