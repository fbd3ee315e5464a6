#include "service/result_file.h"

#include "system/wide_text.h"

#include <windows.h>

#include <map>

namespace qtx {

struct WindowsFileAccess::Handles {
    struct Entry {
        HANDLE handle;
        std::wstring createdName; // the name of a file this object created, for remove()
    };
    std::map<int, Entry> open;
    int next = 1;

    int add(HANDLE handle, std::wstring createdName)
    {
        const int fd = next++;
        open.emplace(fd, Entry{handle, std::move(createdName)});
        return fd;
    }
    HANDLE of(int fd) const
    {
        const auto entry = open.find(fd);
        return entry == open.end() ? INVALID_HANDLE_VALUE : entry->second.handle;
    }
};

namespace {

// Lines go to files on a disk only: a device, pipe or console could not be cut
// back after a failed write, and a folder is no file.
bool IsDiskFile(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
           !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

WindowsFileAccess::WindowsFileAccess() : handles_(std::make_unique<Handles>()) {}

WindowsFileAccess::~WindowsFileAccess()
{
    for (const auto& [fd, entry] : handles_->open)
        CloseHandle(entry.handle);
}

WindowsFileAccess::Opened WindowsFileAccess::openExisting(const std::string& path)
{
    const std::wstring name = WideFromUtf8(path);
    // Share mode 0: a spreadsheet or editor that holds the file makes this fail,
    // and the lines stay pending until it lets go. Reading as well, where that is
    // allowed, so that lastByte can see how the file ends.
    const auto open = [&name](DWORD access) {
        return CreateFileW(name.c_str(), access, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE handle = open(GENERIC_READ | GENERIC_WRITE);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        handle = open(GENERIC_WRITE);
    if (handle == INVALID_HANDLE_VALUE)
        return {-1, !name.empty() && GetLastError() == ERROR_FILE_NOT_FOUND};
    if (!IsDiskFile(handle)) {
        CloseHandle(handle);
        return {-1, false};
    }
    return {handles_->add(handle, {}), false};
}

int WindowsFileAccess::create(const std::string& path)
{
    const std::wstring name = WideFromUtf8(path);
    if (name.empty())
        return -1;
    // DELETE access, so that remove() can take back the file while it is still
    // held without sharing.
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return -1;
    return handles_->add(handle, name);
}

bool WindowsFileAccess::lockExclusive(int fd)
{
    // The handle shares nothing: no other program has the file open.
    return handles_->of(fd) != INVALID_HANDLE_VALUE;
}

bool WindowsFileAccess::heldOpenElsewhere(const std::string& path)
{
    const std::wstring lockFile = WideFromUtf8(OfficeLockFileOf(path, "\\/"));
    return !lockFile.empty() && GetFileAttributesW(lockFile.c_str()) != INVALID_FILE_ATTRIBUTES;
}

long long WindowsFileAccess::size(int fd)
{
    const HANDLE handle = handles_->of(fd);
    LARGE_INTEGER length{};
    if (handle == INVALID_HANDLE_VALUE || !IsDiskFile(handle) || !GetFileSizeEx(handle, &length))
        return -1;
    return length.QuadPart;
}

int WindowsFileAccess::lastByte(int fd, long long length)
{
    const HANDLE handle = handles_->of(fd);
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>((length - 1) & 0xFFFFFFFF);
    at.OffsetHigh = static_cast<DWORD>((length - 1) >> 32);
    unsigned char byte = 0;
    DWORD read = 0;
    if (length <= 0 || handle == INVALID_HANDLE_VALUE || !ReadFile(handle, &byte, 1, &read, &at) || read != 1)
        return -1;
    return byte;
}

long long WindowsFileAccess::write(int fd, const char* data, std::size_t length)
{
    const HANDLE handle = handles_->of(fd);
    const LARGE_INTEGER start{};
    if (handle == INVALID_HANDLE_VALUE || !SetFilePointerEx(handle, start, nullptr, FILE_END))
        return -1;
    const DWORD chunk = length > (1u << 30) ? (1u << 30) : static_cast<DWORD>(length);
    DWORD written = 0;
    if (!WriteFile(handle, data, chunk, &written, nullptr))
        return -1;
    return written;
}

bool WindowsFileAccess::syncData(int fd)
{
    const HANDLE handle = handles_->of(fd);
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
}

bool WindowsFileAccess::truncate(int fd, long long length)
{
    const HANDLE handle = handles_->of(fd);
    LARGE_INTEGER position{};
    position.QuadPart = length;
    return handle != INVALID_HANDLE_VALUE && SetFilePointerEx(handle, position, nullptr, FILE_BEGIN) &&
           SetEndOfFile(handle);
}

void WindowsFileAccess::close(int fd)
{
    const auto entry = handles_->open.find(fd);
    if (entry == handles_->open.end())
        return;
    CloseHandle(entry->second.handle);
    handles_->open.erase(entry);
}

bool WindowsFileAccess::remove(const std::string& path)
{
    const std::wstring name = WideFromUtf8(path);
    if (name.empty())
        return false;
    // A file this object created and still holds is deleted through its handle
    // when that is closed; any other opening of it would fail, as it shares nothing.
    for (const auto& [fd, entry] : handles_->open) {
        if (entry.createdName == name) {
            FILE_DISPOSITION_INFO disposition{};
            disposition.DeleteFile = TRUE;
            return SetFileInformationByHandle(entry.handle, FileDispositionInfo, &disposition,
                                              sizeof disposition);
        }
    }
    return DeleteFileW(name.c_str());
}

void WindowsFileAccess::syncFolderOf(const std::string&)
{
    // NTFS journals its folder entries itself; Windows offers programs no flush
    // of a folder.
}

} // namespace qtx
