// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/file_access.h"

#include <optional>
#include <string>

namespace desk {

// The files that the desk's processes share in its folder: a lock file they take
// turns on, and files that are only ever replaced whole. Paths are UTF-8. Failures
// throw std::runtime_error, naming the file and what the system said.

// The folder, and any folder above it that is missing.
void CreateFolders(const std::string& folder);

// A lock file, created when missing and open for the object's lifetime.
class FileLock {
public:
    explicit FileLock(std::string path);

    // Waits while another process holds it.
    void lock() const;
    void unlock() const;

private:
    std::string path_;
    qtx::FileHandle file_;
};

// All of a file; none when there is no file of that name.
std::optional<std::string> ReadFileText(const std::string& path);

// Puts text in the file's place, so that no reader ever sees half a file.
void ReplaceFileText(const std::string& path, const std::string& text);

} // namespace desk
