// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/held_files.h"

#include "system/wide_text.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>

namespace qtx {

namespace {

// Implements HeldFiles on Windows, where holding a file simply means having it open without
// sharing. createHeld and holdAbandoned both end in OpenHeld, with a different disposition, and
// the FileHandle they return is what readAll, append and truncate work on. Those three share the
// handle's one file pointer, so each sets it before doing anything else. Closing the handle ends
// the hold; remove marks the file for deletion first.
HANDLE HandleOf(const FileHandle& file)
{
    return reinterpret_cast<HANDLE>(file.value());
}

// No sharing: while the handle is open no other process can open the file, and
// Windows closes it when the process ends in any way. DELETE lets the holder
// remove the file without letting go of it first.
FileHandle OpenHeld(const std::string& path, DWORD disposition)
{
    const std::wstring name = WideFromUtf8(path);
    if (name.empty())
        return FileHandle();
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                      disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return FileHandle::Adopt(reinterpret_cast<std::intptr_t>(handle));
}

// CREATE_NEW checks for an existing file and makes the new one in a single step, already unshared,
// so no temporary name is needed. Only a missing folder earns a second try; an existing file fails
// at once.
FileHandle CreateHeld(const std::string& path)
{
    FileHandle file = OpenHeld(path, CREATE_NEW);
    if (file.valid() || GetLastError() != ERROR_PATH_NOT_FOUND)
        return file;
    // The folder went away while the program ran.
    std::error_code ignored;
    // Converted to UTF-16 first, because a path built from a narrow string is read in the system's
    // code page. A failure here shows up as the second OpenHeld failing.
    std::filesystem::create_directories(std::filesystem::path(WideFromUtf8(path)).parent_path(), ignored);
    return OpenHeld(path, CREATE_NEW);
}

class WindowsHeldFiles final : public HeldFiles {
public:
    FileHandle createHeld(const std::string& path) override { return CreateHeld(path); }
    // OPEN_EXISTING neither creates nor empties the file, so what the ended copy wrote is still
    // there for readAll.
    FileHandle holdAbandoned(const std::string& path) override { return OpenHeld(path, OPEN_EXISTING); }
    std::vector<std::string> list(const std::string& folder, std::string_view suffix) override;
    std::optional<std::string> readAll(const FileHandle& file) override;
    bool append(const FileHandle& file, std::string_view bytes) override;
    bool truncate(const FileHandle& file, long long length) override;
    void remove(FileHandle file, const std::string& path) override;
    void close(FileHandle file) override { file.close(); }
};

// Files still held by a running copy are listed too, since listing opens none of them;
// holdAbandoned tells them apart. A folder that cannot be searched gives an empty list.
std::vector<std::string> WindowsHeldFiles::list(const std::string& folder, std::string_view suffix)
{
    std::vector<std::string> paths;
    const std::string prefix =
        folder.empty() || folder.back() == '\\' || folder.back() == '/' ? folder : folder + "\\";
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(WideFromUtf8(prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return paths;
    do {
        const std::string name = Utf8FromWide(found.cFileName);
        // The size test keeps the subtraction from wrapping below zero, and leaves out a file
        // named exactly like the suffix.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name.size() > suffix.size() &&
            std::string_view(name).substr(name.size() - suffix.size()) == suffix)
            paths.push_back(prefix + name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return paths;
}

std::optional<std::string> WindowsHeldFiles::readAll(const FileHandle& file)
{
    const HANDLE handle = HandleOf(file);
    if (!SetFilePointerEx(handle, LARGE_INTEGER{}, nullptr, FILE_BEGIN))
        return std::nullopt;
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    // A successful read of 0 bytes marks the end of the file, so the last round appends nothing.
    do {
        if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr))
            return std::nullopt;
        text.append(buffer, got);
    } while (got > 0);
    return text;
}

bool WindowsHeldFiles::append(const FileHandle& file, std::string_view bytes)
{
    const HANDLE handle = HandleOf(file);
    // readAll and truncate leave the pointer elsewhere; writing from there would overwrite earlier
    // bytes.
    if (!SetFilePointerEx(handle, LARGE_INTEGER{}, nullptr, FILE_END))
        return false;
    while (!bytes.empty()) {
        DWORD written = 0;
        // WriteFile counts in a DWORD, which a size_t may exceed. With pieces of at most 1048576
        // bytes, 2500000 bytes take three writes when each is complete.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return FlushFileBuffers(handle);
}

bool WindowsHeldFiles::truncate(const FileHandle& file, long long length)
{
    const HANDLE handle = HandleOf(file);
    LARGE_INTEGER position{};
    position.QuadPart = length;
    // SetEndOfFile cuts at the file pointer, so the pointer must be moved first.
    return SetFilePointerEx(handle, position, nullptr, FILE_BEGIN) && SetEndOfFile(handle) &&
           FlushFileBuffers(handle);
}

// The path is not needed here: the deletion goes through the handle and takes effect once it is
// closed.
void WindowsHeldFiles::remove(FileHandle file, const std::string&)
{
    // Marked while still held, so that no other copy can open it in between.
    FILE_DISPOSITION_INFO dispose{};
    dispose.DeleteFile = TRUE;
    SetFileInformationByHandle(HandleOf(file), FileDispositionInfo, &dispose, sizeof dispose);
    file.close();
}

} // namespace

std::unique_ptr<HeldFiles> MakeHeldFiles()
{
    return std::make_unique<WindowsHeldFiles>();
}

} // namespace qtx
