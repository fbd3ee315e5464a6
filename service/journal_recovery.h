#pragma once

#include "service/result_file.h"
#include "system/held_files.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qtx {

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

} // namespace qtx
