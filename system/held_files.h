// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/file_access.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qtx {

// Files that belong to one running copy of the program: held while it runs, and
// let go by the system however the copy ends (a crash, kill -9, a power cut). A
// file nobody holds any more was left behind by a copy that no longer runs. On
// POSIX the hold is an flock; on Windows the file is open without sharing.
// Paths are UTF-8. Every write reaches the disk before it returns.
class HeldFiles {
public:
    virtual ~HeldFiles() = default;
    // A new file at path, held from now on, its folder made when missing; invalid
    // when it cannot be made or already exists. It never shows at path unheld.
    virtual FileHandle createHeld(const std::string& path) = 0;
    // The existing file at path, held from now on; invalid when it is missing or
    // another running copy holds it.
    virtual FileHandle holdAbandoned(const std::string& path) = 0;
    // The paths of the files in folder whose names end in suffix.
    virtual std::vector<std::string> list(const std::string& folder, std::string_view suffix) = 0;
    // All of the file; none when it cannot be read.
    virtual std::optional<std::string> readAll(const FileHandle& file) = 0;
    // Bytes added at the end, on the disk.
    virtual bool append(const FileHandle& file, std::string_view bytes) = 0;
    // The file cut to its first length bytes, on the disk.
    virtual bool truncate(const FileHandle& file, long long length) = 0;
    // Removes the file that file holds at path, and lets go of it.
    virtual void remove(FileHandle file, const std::string& path) = 0;
    // Lets go of the file; it stays.
    virtual void close(FileHandle file) = 0;
};

// The held files of the system the program is built for.
std::unique_ptr<HeldFiles> MakeHeldFiles();

} // namespace qtx
