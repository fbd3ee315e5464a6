// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/held_files.h"

#include "system/file_access.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace qtx {

namespace {

int DescriptorOf(const FileHandle& file)
{
    return static_cast<int>(file.value());
}

// flock belongs to the open file description, so it conflicts with another
// descriptor of this very process too, and the kernel drops it when the process
// dies in any way.
bool Hold(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

class PosixHeldFiles final : public HeldFiles {
public:
    FileHandle createHeld(const std::string& path) override;
    FileHandle holdAbandoned(const std::string& path) override;
    std::vector<std::string> list(const std::string& folder, std::string_view suffix) override;
    std::optional<std::string> readAll(const FileHandle& file) override;
    bool append(const FileHandle& file, std::string_view bytes) override;
    bool truncate(const FileHandle& file, long long length) override;
    void remove(FileHandle file, const std::string& path) override;
    void close(FileHandle file) override;
};

FileHandle PosixHeldFiles::createHeld(const std::string& path)
{
    // Made and held under another name first: a copy starting just now must never
    // find it at path unheld, take it for abandoned and remove it. The link puts
    // it at path only when nothing is there yet.
    const std::string making = path + ".making";
    const auto make = [&making] {
        return ::open(making.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
    };
    int fd = make();
    if (fd < 0 && errno == ENOENT) { // the folder went away while the program ran
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(making).parent_path(), ignored);
        fd = make();
    }
    if (fd < 0)
        return FileHandle();
    const bool placed = Hold(fd) && ::link(making.c_str(), path.c_str()) == 0;
    ::unlink(making.c_str());
    if (!placed) {
        ::close(fd);
        return FileHandle();
    }
    // The new file's folder entry on the disk, as the result file's.
    MakeFileAccess()->syncFolderOf(path);
    return FileHandle::Adopt(fd);
}

FileHandle PosixHeldFiles::holdAbandoned(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return FileHandle();
    if (!Hold(fd)) {
        ::close(fd);
        return FileHandle();
    }
    return FileHandle::Adopt(fd);
}

std::vector<std::string> PosixHeldFiles::list(const std::string& folder, std::string_view suffix)
{
    std::vector<std::string> paths;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return paths;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
            paths.push_back(prefix + std::string(name));
    }
    ::closedir(dir);
    return paths;
}

std::optional<std::string> PosixHeldFiles::readAll(const FileHandle& file)
{
    std::string text;
    char buffer[4096];
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(DescriptorOf(file), buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
}

bool PosixHeldFiles::append(const FileHandle& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(DescriptorOf(file), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fdatasync(DescriptorOf(file)) == 0;
}

bool PosixHeldFiles::truncate(const FileHandle& file, long long length)
{
    return ::ftruncate(DescriptorOf(file), static_cast<off_t>(length)) == 0 &&
           ::fdatasync(DescriptorOf(file)) == 0;
}

void PosixHeldFiles::remove(FileHandle file, const std::string& path)
{
    ::unlink(path.c_str());
    file.close();
}

void PosixHeldFiles::close(FileHandle file)
{
    file.close();
}

} // namespace

std::unique_ptr<HeldFiles> MakeHeldFiles()
{
    return std::make_unique<PosixHeldFiles>();
}

} // namespace qtx
