// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/file_access.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qtx {

// Lines that the journals of ended copies hold for one result file (empty: none
// was chosen).
struct WaitingLines {
    std::string resultFile;
    std::size_t lines = 0;

    bool operator==(const WaitingLines&) const = default;
};

// What the journals in dataFolder (ending in a separator) that no running copy
// holds, ownJournal aside, keep for each result file, in the order first met:
// looked at and left as they are, for the commands that write no result file.
// Only recovery writes those lines; some of them may be in their file already.
std::vector<WaitingLines> LinesOfEndedCopies(FileAccess& files, const std::string& dataFolder,
                                             const std::string& ownJournal);

} // namespace qtx
