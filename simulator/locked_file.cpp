// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "locked_file.h"

#include <stdexcept>

namespace desk {

namespace {

// Turns failures of the system file functions into std::runtime_error, so that callers need not
// check results. fail reads the last system error, so it must be called straight after the failed
// operation, before another call can replace that error.
[[noreturn]] void fail(const std::string& what, const std::string& path)
{
    throw std::runtime_error(what + " " + path + ": " + qtx::LastSystemError());
}

} // namespace

void CreateFolders(const std::string& folder)
{
    if (!qtx::MakeFolders(folder))
        fail("cannot create the folder", folder);
}

FileLock::FileLock(std::string path) : path_(std::move(path)), file_(qtx::OpenLockFile(path_))
{
    if (!file_.valid())
        fail("cannot open the lock file", path_);
}

void FileLock::lock() const
{
    if (!qtx::WaitForLock(file_))
        fail("cannot lock", path_);
}

void FileLock::unlock() const
{
    qtx::Unlock(file_);
}

std::optional<std::string> ReadFileText(const std::string& path)
{
    bool missing = false;
    std::optional<std::string> text = qtx::ReadWholeFile(path, missing);
    // Only a file that exists but cannot be read is a failure; a missing one returns none, which
    // callers take as a fresh start.
    if (!text && !missing)
        fail("cannot read", path);
    return text;
}

void ReplaceFileText(const std::string& path, const std::string& text)
{
    const std::string failure = qtx::ReplaceWholeFile(path, text);
    if (!failure.empty())
        throw std::runtime_error(failure);
}

} // namespace desk
