// LockFileEx on the lock file, MoveFileExW over the old file. Names are UTF-8 in
// the program and UTF-16 towards Windows.
#include "system/locked_file.h"

#include "system/wide_text.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace qtx {

namespace {

// Does the work of the lock file and of whole-file reading and replacing with Windows handles.
// FileLock keeps its raw handle for its lifetime, while the two file functions use File, which
// closes itself when an exception leaves them. The lock guards nothing by itself: readers and
// writers have to hold it around ReadFileText and ReplaceFileText. Error texts come from
// GetLastError, so errorText must run before another Windows call replaces the code.
std::string errorText(const std::string& what, const std::string& path)
{
    return what + " " + path + ": Windows error " + std::to_string(GetLastError());
}

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// A handle that closes itself.
class File {
public:
    explicit File(HANDLE handle) : handle_(handle) {}
    ~File()
    {
        if (open())
            CloseHandle(handle_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool open() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE handle() const { return handle_; }
    // Closes early and reports the outcome, which the destructor cannot do. The handle is then
    // marked invalid so that the destructor does not close it again.
    bool close()
    {
        const bool closed = CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// Lets other processes open the same file at the same time. For the lock file this is essential:
// they must be able to open it in order to wait in LockFileEx.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

void CreateFolders(const std::string& folder)
{
    std::filesystem::create_directories(std::filesystem::path(WideFromUtf8(folder)));
}

FileLock::FileLock(std::string path) : path_(std::move(path))
{
    const HANDLE lock = CreateFileW(WideFromUtf8(path_).c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (lock == INVALID_HANDLE_VALUE)
        throw std::runtime_error(errorText("cannot open the lock file", path_));
    handle_ = reinterpret_cast<std::intptr_t>(lock);
}

FileLock::~FileLock()
{
    CloseHandle(handleOf(handle_));
}

void FileLock::lock() const
{
    // Windows allows locking a range past the end of the file, so this works on an empty lock file
    // too. Without LOCKFILE_FAIL_IMMEDIATELY the call waits.
    OVERLAPPED first{}; // the lock covers the file's first byte
    if (!LockFileEx(handleOf(handle_), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &first))
        throw std::runtime_error(errorText("cannot lock", path_));
}

void FileLock::unlock() const
{
    // The range must be the very one lock() took: offset 0, length 1.
    OVERLAPPED first{};
    UnlockFileEx(handleOf(handle_), 0, 1, 0, &first);
}

std::optional<std::string> ReadFileText(const std::string& path)
{
    File file(CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.open()) {
        // Only this error means none; any other, such as a refused access, throws.
        if (GetLastError() == ERROR_FILE_NOT_FOUND)
            return std::nullopt;
        throw std::runtime_error(errorText("cannot open", path));
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        DWORD n = 0;
        // The message is built before unwinding closes the file, so it still holds the error of
        // ReadFile.
        if (!ReadFile(file.handle(), buffer, sizeof buffer, &n, nullptr))
            throw std::runtime_error(errorText("cannot read", path));
        if (n == 0)
            break;
        text.append(buffer, n);
    }
    return text;
}

void ReplaceFileText(const std::string& path, const std::string& text)
{
    const std::string temporary = path + "." + std::to_string(GetCurrentProcessId()) + ".tmp";
    const std::wstring temporaryName = WideFromUtf8(temporary);
    // CREATE_ALWAYS empties a leftover from an earlier process that had the same id. Sharing is 0,
    // so no other process can open the half-written file.
    File file(CreateFileW(temporaryName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.open())
        throw std::runtime_error(errorText("cannot create", temporary));
    std::size_t written = 0;
    while (written < text.size()) {
        DWORD n = 0;
        // Keeps each write within a DWORD, at most 1048576 bytes; the loop goes on from written
        // until all is out.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, 1u << 20));
        if (!WriteFile(file.handle(), text.data() + written, chunk, &n, nullptr) || n == 0)
            break;
        written += n;
    }
    std::string failure;
    if (written != text.size())
        failure = errorText("cannot write", temporary);
    // Must come before the move and the deletion below, because the file is open without sharing
    // and neither could get at it. An earlier failure keeps its message.
    if (!file.close() && failure.empty())
        failure = errorText("cannot write", temporary);
    // Readers open the file only under the lock, so nothing holds it here.
    if (failure.empty() &&
        !MoveFileExW(temporaryName.c_str(), WideFromUtf8(path).c_str(), MOVEFILE_REPLACE_EXISTING))
        failure = errorText("cannot replace", path);
    // The old file is still in place on this path; only the temporary one is removed.
    if (!failure.empty()) {
        DeleteFileW(temporaryName.c_str());
        throw std::runtime_error(failure);
    }
}

} // namespace qtx
