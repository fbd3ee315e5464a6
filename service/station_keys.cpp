// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/station_keys.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

namespace qtx {

namespace {

constexpr std::string_view IdMark = "qtx-station ";
constexpr std::string_view ReservedMark = "reserved ";

std::string NewId()
{
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        id += part;
    }
    return id;
}

bool IsId(std::string_view text)
{
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

StationKeys::StationKeys(FileAccess& files, std::string dataFolder)
    : files_(files), path_(std::move(dataFolder) + FileName)
{}

bool StationKeys::fail(const std::string& what)
{
    error_ = what + " " + path_ + ": " + LastSystemError();
    return false;
}

bool StationKeys::open()
{
    FileAccess::Opened opened = files_.open(path_, OpenMode::HoldExisting);
    if (!opened.file.valid() && files_.kind(path_) == EntryKind::Missing) {
        // Made once, and only whole: the id is on the disk before any number.
        opened = files_.open(path_, OpenMode::CreateHeld);
        if (!opened.file.valid())
            return fail("cannot create");
        if (!files_.append(opened.file, std::string(IdMark) + NewId() + '\n'))
            return fail("cannot write");
        files_.syncFolderOf(path_);
    }
    if (!opened.file.valid())
        return fail("cannot hold (another copy of the program may use it)");
    file_ = std::move(opened.file);
    const std::optional<std::string> bytes = files_.readAll(file_);
    if (!bytes)
        return fail("cannot read");
    std::string_view rest = *bytes;
    long long reserved = 1;
    bool first = true;
    // A line the end cut short was never synced, so no number under it was given.
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (first) {
            if (line.substr(0, IdMark.size()) != IdMark || !IsId(line.substr(IdMark.size()))) {
                error_ = path_ + " holds no station id; move it away to make a new one";
                return false;
            }
            id_ = line.substr(IdMark.size());
            first = false;
        } else if (line.substr(0, ReservedMark.size()) == ReservedMark) {
            reserved = std::max(reserved, std::atoll(std::string(line.substr(ReservedMark.size())).c_str()));
        }
    }
    if (id_.empty()) {
        error_ = path_ + " holds no station id; move it away to make a new one";
        return false;
    }
    next_ = limit_ = reserved;
    return reserve();
}

bool StationKeys::reserve()
{
    const long long limit = limit_ + Block;
    if (!files_.append(file_, std::string(ReservedMark) + std::to_string(limit) + '\n'))
        return fail("cannot write");
    next_ = limit_;
    limit_ = limit;
    return true;
}

std::optional<long long> StationKeys::next()
{
    if (!file_.valid() || (next_ == limit_ && !reserve()))
        return std::nullopt;
    return next_++;
}

} // namespace qtx
