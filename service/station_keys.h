// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/file_access.h"

#include <optional>
#include <string>

namespace qtx {

// The key of a data folder's rows in the database: the folder's id, made at
// random once, and a record number that never repeats in that folder, however
// often the journal is cut or the program installed again. Both live in one
// file beside the journals, held while this run gives numbers. Numbers are
// reserved in blocks on the disk before any is given, so that a crash can skip
// numbers but never give one twice. A folder restored from a backup gives the
// numbers since the backup again under the same id: the database then finds
// rows of other content under those keys, which is said and never dropped.
class StationKeys {
public:
    // The file is named in the data folder (ending in a separator).
    StationKeys(FileAccess& files, std::string dataFolder);

    // Makes the id at the first use, then holds the file and reserves the first
    // block. False when it cannot; error() says why.
    bool open();
    const std::string& id() const { return id_; }
    // The next record number; none when no block could be reserved.
    std::optional<long long> next();
    const std::string& error() const { return error_; }

    static constexpr const char* FileName = "station-records";
    static constexpr long long Block = 1000;

private:
    bool reserve();
    bool fail(const std::string& what);

    FileAccess& files_;
    std::string path_;
    FileHandle file_;
    std::string id_;
    long long next_ = 1;
    long long limit_ = 1;
    std::string error_;
};

} // namespace qtx
