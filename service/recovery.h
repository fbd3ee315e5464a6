// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "service/result_file.h"
#include "system/clock.h"
#include "system/held_files.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qtx {

// The longest file name the file systems take, in bytes (UTF-8): 255 on Linux;
// Windows counts UTF-16 units, never more than the bytes.
inline constexpr std::size_t LongestFileName = 255;

// The name of the file that takes lines that cannot reach the result file
// resultFileName (a name, no folder): "<result file name>.unsaved-<stamp>.csv",
// stamp as YYYYMMDD-HHMMSS. A name too long for the file system keeps its ending;
// the result name's stem is cut, on a character boundary.
std::string RecoveryFileName(std::string_view resultFileName, std::string_view stamp);

// Where such lines go, the first place that takes them: beside the result file,
// then in the data folder (ending in a separator; none when empty). Without a
// result file the name is that of "results.csv", in the data folder only.
std::vector<std::string> RecoveryPlaces(const std::string& resultFile, const std::string& dataFolder,
                                        std::string_view stamp);

// What emptying the journals of copies that no longer run came to.
struct JournalRecovery {
    std::size_t journals = 0;               // journals found abandoned
    std::size_t linesToResultFiles = 0;     // lines that went into their result files
    std::vector<std::string> recoveryFiles; // files that took lines instead
    std::size_t linesLeft = 0;              // lines no file took; their journal stays
};

// Empties every journal in dataFolder (ending in a separator) that no running copy
// holds: a copy that crashed, was killed or lost its power or display. Each
// record's lines go into their result file when it is there and takes them, else
// into a recovery file beside it or in dataFolder (stamp names it). A result file
// that is missing is not made: it may be on a stick that is not plugged in. A
// journal is removed once every line is in a file; lines no file takes stay in a
// journal for the next start. A journal this run holds is left alone.
JournalRecovery EmptyAbandonedJournals(HeldFiles& held, ResultFileWriter& writer,
                                       const std::string& dataFolder, std::string_view stamp);

// The two steps of recovery with the time stamp of clock's now, for a front end to
// call. dataFolder (ending in a separator) is made when missing.

// At start, before this run reads any card and once the front end is about to use
// the reader: the lines of copies that no longer run (a crash, kill -9, a power
// cut, a lost display) go into their result files or recovery files. Lines no file
// takes wait in their journal for the next start.
JournalRecovery RecoverLinesOfEndedCopies(const Clock& clock, HeldFiles& held, ResultFileWriter& writer,
                                          const std::string& dataFolder);

// Where the pending lines go when the program is made to end and the result file
// cannot take them: RecoveryPlaces for resultFile (empty when none was chosen).
std::vector<std::string> RecoveryPlacesNow(const Clock& clock, const std::string& resultFile,
                                           const std::string& dataFolder);

} // namespace qtx
