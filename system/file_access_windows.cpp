// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/file_access.h"

#include "system/wide_text.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace qtx {

namespace {

// Does the program's file work on Windows through CreateFileW handles. A FileHandle carries a
// HANDLE as an integer, and HandleOf and FileOf convert between the two. WindowsFileAccess keeps
// no state of its own: open picks access and sharing by mode, and the other methods work on the
// handle it returned. They share that handle's one file pointer, so reads and writes set their
// position each time. The free functions after the class lock a file by its first byte, read a
// file whole, and replace one whole through a temporary file and a move.
HANDLE HandleOf(const FileHandle& file)
{
    return reinterpret_cast<HANDLE>(file.value());
}

FileHandle FileOf(HANDLE handle)
{
    return FileHandle::Adopt(reinterpret_cast<std::intptr_t>(handle));
}

// Lines go to files on a disk only: a device, pipe or console could not be cut
// back after a failed write, and a folder is no file.
bool IsDiskFile(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
           !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// All of the file from its start.
std::optional<std::string> ReadAll(HANDLE handle)
{
    // Rewinds first, because earlier reads, writes or a truncate leave the file pointer elsewhere.
    // An empty file gives an empty string, while a failure gives nullopt, so callers can tell them
    // apart.
    if (handle == INVALID_HANDLE_VALUE || !SetFilePointerEx(handle, LARGE_INTEGER{}, nullptr, FILE_BEGIN))
        return std::nullopt;
    std::string text;
    char buffer[8192];
    DWORD got = 0;
    // A successful read of 0 bytes is how ReadFile reports the end of the file; a short read alone
    // does not end the loop.
    do {
        if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr))
            return std::nullopt;
        text.append(buffer, got);
    } while (got > 0);
    return text;
}

// Up to length bytes from offset on. Every write seeks to the end first, so
// moving the file pointer here changes no write.
std::optional<std::string> ReadAt(HANDLE handle, long long offset, std::size_t length)
{
    LARGE_INTEGER start{};
    start.QuadPart = offset;
    if (handle == INVALID_HANDLE_VALUE || offset < 0 || !SetFilePointerEx(handle, start, nullptr, FILE_BEGIN))
        return std::nullopt;
    std::string bytes(length, '\0');
    std::size_t got = 0;
    while (got < length) {
        // ReadFile takes a 32-bit count, so a longer request is split: 2.5 GiB is read as 1 GiB, 1
        // GiB and 0.5 GiB.
        const DWORD chunk = length - got > (1u << 30) ? (1u << 30) : static_cast<DWORD>(length - got);
        DWORD read = 0;
        if (!ReadFile(handle, bytes.data() + got, chunk, &read, nullptr))
            return std::nullopt;
        if (read == 0)
            break;
        got += read;
    }
    // Drops the zero bytes that were never filled. With a 10-byte file, offset 8 and length 5, the
    // result is 2 bytes long, and an offset at or past the end gives an empty string, not nullopt.
    bytes.resize(got);
    return bytes;
}

// No sharing: while the handle is open no other process can open the file, and
// Windows closes it when the process ends in any way. DELETE lets the holder
// remove the file without letting go of it first.
FileHandle OpenHeld(const std::string& path, DWORD disposition,
                    DWORD access = GENERIC_READ | GENERIC_WRITE | DELETE)
{
    const std::wstring name = WideFromUtf8(path);
    if (name.empty())
        return FileHandle();
    return FileOf(CreateFileW(name.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Creates the file only if nothing has that name, since CREATE_NEW fails on an existing one. A
// missing folder is the one failure that leads to a second attempt; any other returns the invalid
// handle at once.
FileHandle CreateHeld(const std::string& path)
{
    FileHandle file = OpenHeld(path, CREATE_NEW);
    if (file.valid() || GetLastError() != ERROR_PATH_NOT_FOUND)
        return file;
    // The folder went away while the program ran.
    std::error_code ignored;
    // The error is dropped because the second OpenHeld decides: if the folder could not be made,
    // that call fails too and the caller gets an invalid handle.
    std::filesystem::create_directories(std::filesystem::path(WideFromUtf8(path)).parent_path(), ignored);
    return OpenHeld(path, CREATE_NEW);
}

class WindowsFileAccess final : public FileAccess {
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
    std::optional<std::string> readAll(const FileHandle& file) override { return ReadAll(HandleOf(file)); }
    std::optional<std::string> readAt(const FileHandle& file, long long offset, std::size_t length) override
    {
        return ReadAt(HandleOf(file), offset, length);
    }
    std::vector<std::string> list(const std::string& folder, std::string_view suffix) override;
    bool remove(const FileHandle& file, const std::string& path) override;
    void syncFolderOf(const std::string& path) override;

private:
    static Opened openExisting(const std::string& path);
    static Opened readExisting(const std::string& path);
    static FileHandle create(const std::string& path);
};

WindowsFileAccess::Opened WindowsFileAccess::open(const std::string& path, OpenMode mode)
{
    switch (mode) {
    case OpenMode::AppendExisting:
        return openExisting(path);
    case OpenMode::CreateNew:
        return {create(path), false};
    case OpenMode::CreateHeld:
        return {CreateHeld(path), false};
    case OpenMode::HoldExisting: {
        FileHandle file = OpenHeld(path, OPEN_EXISTING);
        // The last error must be read straight after the failed open, before another system call
        // replaces it. A sharing violation means that the file exists but someone else has it
        // open, which callers need to tell from a missing file.
        const bool held = !file.valid() && GetLastError() == ERROR_SHARING_VIOLATION;
        return {std::move(file), false, held};
    }
    case OpenMode::HoldExistingToRead: {
        // Asks for reading only, so a file the user may not write can still be held. Without
        // DELETE access, a handle opened this way cannot be used for remove.
        FileHandle file = OpenHeld(path, OPEN_EXISTING, GENERIC_READ);
        const bool held = !file.valid() && GetLastError() == ERROR_SHARING_VIOLATION;
        return {std::move(file), false, held};
    }
    case OpenMode::ReadExisting:
        return readExisting(path);
    }
    // Reached only with a mode that matches none of the cases.
    return {};
}

WindowsFileAccess::Opened WindowsFileAccess::readExisting(const std::string& path)
{
    const std::wstring name = FileNameFromUtf8(path);
    // Shares everything, so reading does not stop other programs from writing, renaming or
    // deleting the file meanwhile. It still fails if another handle was opened with share mode 0.
    const HANDLE handle =
        CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // The second value is true only when the file itself is not there. An empty name, a missing
    // folder (ERROR_PATH_NOT_FOUND) or a refused open leaves it false.
    if (handle == INVALID_HANDLE_VALUE)
        return {FileHandle(), !name.empty() && GetLastError() == ERROR_FILE_NOT_FOUND};
    if (!IsDiskFile(handle)) {
        CloseHandle(handle);
        return {FileHandle(), false};
    }
    return {FileOf(handle), false};
}

WindowsFileAccess::Opened WindowsFileAccess::openExisting(const std::string& path)
{
    const std::wstring name = FileNameFromUtf8(path);
    // Share mode 0: a spreadsheet or editor that holds the file makes this fail,
    // and the lines stay pending until it lets go. Reading as well, where that is
    // allowed, so that lastByte can see how the file ends.
    const auto open = [&name](DWORD access) {
        return CreateFileW(name.c_str(), access, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE handle = open(GENERIC_READ | GENERIC_WRITE);
    // Only a denied access is tried again with fewer rights. A sharing violation is not, since
    // dropping the read right would not make the other holder let go. On a write-only handle
    // lastByte returns -1.
    if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        handle = open(GENERIC_WRITE);
    if (handle == INVALID_HANDLE_VALUE)
        return {FileHandle(), !name.empty() && GetLastError() == ERROR_FILE_NOT_FOUND};
    // The raw handle has no owner yet, so it must be closed by hand on this path; FileOf takes it
    // over only after the check.
    if (!IsDiskFile(handle)) {
        CloseHandle(handle);
        return {FileHandle(), false};
    }
    return {FileOf(handle), false};
}

FileHandle WindowsFileAccess::create(const std::string& path)
{
    const std::wstring name = FileNameFromUtf8(path);
    if (name.empty())
        return FileHandle();
    // DELETE access, so that remove can take back the file while it is
    // still held without sharing.
    return FileOf(CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool WindowsFileAccess::lockExclusive(const FileHandle& file)
{
    // The handle shares nothing: no other program has the file open.
    return file.valid();
}

bool WindowsFileAccess::exists(const std::string& path)
{
    const std::wstring name = FileNameFromUtf8(path);
    // Asks for attributes instead of opening the file for data, so a file held without sharing
    // still counts as existing. Folders count too.
    return !name.empty() && GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

EntryKind WindowsFileAccess::kind(const std::string& path)
{
    const std::wstring name = FileNameFromUtf8(path);
    const DWORD attributes = name.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return EntryKind::Missing;
    // Tested before the folder flag, because a link to a folder carries both attributes and would
    // otherwise be reported as Folder.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return EntryKind::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EntryKind::Folder;
    return EntryKind::File;
}

long long WindowsFileAccess::size(const FileHandle& file)
{
    const HANDLE handle = HandleOf(file);
    LARGE_INTEGER length{};
    // OpenHeld does not check what it opened, so the check is made here: anything but a disk file
    // gives -1, which no real size can be.
    if (handle == INVALID_HANDLE_VALUE || !IsDiskFile(handle) || !GetFileSizeEx(handle, &length))
        return -1;
    return length.QuadPart;
}

int WindowsFileAccess::lastByte(const FileHandle& file, long long length)
{
    const HANDLE handle = HandleOf(file);
    OVERLAPPED at{};
    // The offset of the last byte is split into two 32-bit halves. For length 4294967297 the
    // offset is 4294967296, giving Offset 0 and OffsetHigh 1. A length of 0 or less gives a
    // meaningless offset, but the test below returns before it is used.
    at.Offset = static_cast<DWORD>((length - 1) & 0xFFFFFFFF);
    at.OffsetHigh = static_cast<DWORD>((length - 1) >> 32);
    unsigned char byte = 0;
    DWORD read = 0;
    if (length <= 0 || handle == INVALID_HANDLE_VALUE || !ReadFile(handle, &byte, 1, &read, &at) || read != 1)
        return -1;
    // The byte is unsigned, so results run from 0 to 255 and never collide with the -1 for
    // failure.
    return byte;
}

long long WindowsFileAccess::write(const FileHandle& file, const char* data, std::size_t length)
{
    const HANDLE handle = HandleOf(file);
    const LARGE_INTEGER start{};
    // Moves to the end before each write, as ReadAll, ReadAt and truncate move the same file
    // pointer. Without this, a write after a read could overwrite existing lines.
    if (handle == INVALID_HANDLE_VALUE || !SetFilePointerEx(handle, start, nullptr, FILE_END))
        return -1;
    // One call writes at most 1 GiB, so the returned count can be less than length; the caller has
    // to compare them and pass the rest again.
    const DWORD chunk = length > (1u << 30) ? (1u << 30) : static_cast<DWORD>(length);
    DWORD written = 0;
    if (!WriteFile(handle, data, chunk, &written, nullptr))
        return -1;
    return written;
}

bool WindowsFileAccess::syncData(const FileHandle& file)
{
    const HANDLE handle = HandleOf(file);
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
}

bool WindowsFileAccess::truncate(const FileHandle& file, long long length)
{
    const HANDLE handle = HandleOf(file);
    LARGE_INTEGER position{};
    position.QuadPart = length;
    // SetEndOfFile cuts at the current file pointer, so the seek must succeed first. A length
    // beyond the present end would make the file longer.
    return handle != INVALID_HANDLE_VALUE && SetFilePointerEx(handle, position, nullptr, FILE_BEGIN) &&
           SetEndOfFile(handle);
}

std::vector<std::string> WindowsFileAccess::list(const std::string& folder, std::string_view suffix)
{
    std::vector<std::string> paths;
    // Adds a separator only where one is lacking, and the same prefix starts each returned path.
    // An empty folder stays empty, so the search runs in the current directory.
    const std::string prefix =
        folder.empty() || folder.back() == '\\' || folder.back() == '/' ? folder : folder + "\\";
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(WideFromUtf8(prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return paths;
    // FindFirstFileW has already filled in the first entry, so it is handled before FindNextFileW
    // is asked for another.
    do {
        const std::string name = Utf8FromWide(found.cFileName);
        // The name must be longer than the suffix: with ".log", "a.log" matches but a file called
        // just ".log" does not. The size test also keeps the subtraction from wrapping below zero.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name.size() > suffix.size() &&
            std::string_view(name).substr(name.size() - suffix.size()) == suffix)
            paths.push_back(prefix + name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return paths;
}

bool WindowsFileAccess::remove(const FileHandle& file, const std::string&)
{
    // The file shares nothing, so no other opening could delete it: it goes
    // through its own handle, when that is closed, and no other copy can open it
    // in between.
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    // This only marks the file; it disappears once the handle is closed. The handle needs DELETE
    // access, which create and OpenHeld's default access ask for.
    return file.valid() &&
           SetFileInformationByHandle(HandleOf(file), FileDispositionInfo, &disposition, sizeof disposition);
}

void WindowsFileAccess::syncFolderOf(const std::string&)
{
    // NTFS journals its folder entries itself; Windows offers programs no flush
    // of a folder.
}

} // namespace

void FileHandle::close() noexcept
{
    // The value is swapped for Invalid before the handle is closed, so a second close does nothing
    // and cannot hit a handle number Windows has since reused.
    if (valid())
        CloseHandle(reinterpret_cast<HANDLE>(std::exchange(value_, Invalid)));
}

bool MakeFolders(const std::string& folder)
{
    const std::filesystem::path path(WideFromUtf8(folder));
    std::error_code error;
    // Returns false when the folders already exist, so its result is not used; is_directory
    // decides, and also rejects a plain file at that path.
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

std::string_view PathSeparators()
{
    return "\\/";
}

bool OfficeLockFileTellsHeld()
{
    return false;
}

// The lock file and the files that are replaced whole share everything: readers
// open them only under the lock.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

FileHandle OpenLockFile(const std::string& path)
{
    return FileOf(CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Without LOCKFILE_FAIL_IMMEDIATELY the call blocks until the current holder unlocks or closes its
// handle. Windows allows locking a range past the end, so an empty lock file works.
bool WaitForLock(const FileHandle& lockFile)
{
    OVERLAPPED first{}; // the lock covers the file's first byte
    return LockFileEx(HandleOf(lockFile), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &first);
}

// Must name the same range that WaitForLock took, one byte at offset 0, or Windows finds no lock
// to release.
void Unlock(const FileHandle& lockFile)
{
    OVERLAPPED first{};
    UnlockFileEx(HandleOf(lockFile), 0, 1, 0, &first);
}

std::optional<std::string> ReadWholeFile(const std::string& path, bool& missing)
{
    const FileHandle file = FileOf(CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, ShareAll, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // Tells a file that does not exist yet from one that cannot be read; both return nullopt. It
    // is set on each call, so an old value in missing does not linger.
    missing = !file.valid() && GetLastError() == ERROR_FILE_NOT_FOUND;
    if (!file.valid())
        return std::nullopt;
    return ReadAll(HandleOf(file));
}

std::string ReplaceWholeFile(const std::string& path, const std::string& text)
{
    const auto failed = [](const std::string& what, const std::string& name) {
        return what + " " + name + ": " + LastSystemError();
    };
    // Kept in the same folder, so the final move stays on one volume, and marked with the process
    // id so that two processes do not share a name: "a.csv" in process 1234 becomes
    // "a.csv.1234.tmp".
    const std::string temporary = path + "." + std::to_string(GetCurrentProcessId()) + ".tmp";
    const std::wstring temporaryName = WideFromUtf8(temporary);
    const HANDLE file = CreateFileW(temporaryName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return failed("cannot create", temporary);
    std::size_t written = 0;
    while (written < text.size()) {
        DWORD n = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, 1u << 20));
        // A write that succeeds with 0 bytes also ends the loop, which would otherwise never
        // finish.
        if (!WriteFile(file, text.data() + written, chunk, &n, nullptr) || n == 0)
            break;
        written += n;
    }
    std::string failure;
    // The message is built before CloseHandle, so that it carries the error of the write and not
    // of a later call.
    if (written != text.size())
        failure = failed("cannot write", temporary);
    if (!CloseHandle(file) && failure.empty())
        failure = failed("cannot write", temporary);
    // The file at path is touched only after the text was written in full and the handle closed;
    // until then a failure leaves the old contents in place. The handle shares nothing, so the
    // move could not succeed while it was open.
    if (failure.empty() &&
        !MoveFileExW(temporaryName.c_str(), WideFromUtf8(path).c_str(), MOVEFILE_REPLACE_EXISTING))
        failure = failed("cannot replace", path);
    if (!failure.empty())
        DeleteFileW(temporaryName.c_str());
    return failure;
}

// Reads the calling thread's last error, so it has to be called before any other system call can
// change it.
std::string LastSystemError()
{
    return "Windows error " + std::to_string(GetLastError());
}

std::unique_ptr<FileAccess> MakeFileAccess()
{
    return std::make_unique<WindowsFileAccess>();
}

} // namespace qtx
