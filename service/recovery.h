// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "service/journal.h"
#include "service/result_file.h"
#include "system/clock.h"
#include "system/file_access.h"

#include <cstddef>
#include <optional>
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
// result file the name is that of "results.csv", in the data folder only; so it
// is for a path that ends in a separator. Never beside a file in the system's
// device folders (/dev, /proc, /sys, Windows' device paths).
std::vector<std::string> RecoveryPlaces(const std::string& resultFile, const std::string& dataFolder,
                                        std::string_view stamp);

// What emptying the journals of copies that no longer run came to.
struct JournalRecovery {
    struct Placed {
        std::string file;
        std::size_t lines = 0;
        bool recoveryFile = false; // not the lines' result file
    };
    std::size_t journals = 0;               // journals found abandoned
    std::size_t linesToResultFiles = 0;     // lines that went into their result files
    std::vector<std::string> recoveryFiles; // files that took lines instead
    std::vector<Placed> placed;             // every file that took lines, and how many
    std::size_t linesAlreadyIn = 0;         // lines found in their file: written before the end
    std::size_t linesLeft = 0;              // lines no file took; their journal stays
    // The cards among those placed whose signal never came: they may be presented again.
    std::vector<std::string> unsignalledCards;
    // The cards expected again, handed over to this run's journal, and where their
    // lines are.
    std::vector<ExpectedCard> expected;
    // Recovery files that hold lines of those cards and that placed does not name:
    // the start that made them may have ended before it named them, so every start
    // that hands such a card over names its file.
    std::vector<std::string> recoveryFilesOfExpected;
    // Rows for the database, handed over to this run's journal to wait there.
    std::size_t rowsHandedOver = 0;
    // Copies of damaged journals, made beside them; an empty path when none could be
    // made and the damaged journal stays as it is.
    std::vector<std::string> damagedKept;
    // Entries named as journals that are no file (a folder, a link, a pipe) or
    // cannot be read; left as they are.
    std::vector<std::string> unusable;
    // Journals that could only be read (their folder or file system is read-only):
    // the lines they noted as written and found in place count, the others wait in
    // them, as no note can go in first; the cards they expect are handed over.
    std::vector<std::string> readOnly;
};

// Empties every journal in dataFolder (ending in a separator) that no running copy
// holds: a copy that crashed, was killed or lost its power or display. Each
// record's lines go into their result file when it is there and takes them, else
// into a recovery file beside it or in dataFolder (stamp names it). A result file
// that is missing is not made: it may be on a stick that is not plugged in. Before
// lines go into a file the journal notes where, and lines found already there are
// not written again, so that an end in the middle of recovery doubles none. A
// journal is removed once every line is in a file; lines no file takes stay in it
// for the next start. A journal this run holds is left alone. A damaged journal is
// read past the damage and copied aside before it goes. The cards it expects
// again go into heir, this run's journal, before it goes: a journal whose cards
// heir cannot take stays, its lines noted as done.
JournalRecovery EmptyAbandonedJournals(FileAccess& files, ResultFileWriter& writer,
                                       const std::string& dataFolder, std::string_view stamp,
                                       CardJournal* heir = nullptr);

// The two steps of recovery with the time stamp of clock's now, for a front end to
// call. dataFolder (ending in a separator) is made when missing.

// At start, before this run reads any card and once the front end is about to use
// the reader: the lines of copies that no longer run (a crash, kill -9, a power
// cut, a lost display) go into their result files or recovery files. Lines no file
// takes wait in their journal for the next start.
JournalRecovery RecoverLinesOfEndedCopies(const Clock& clock, FileAccess& files, ResultFileWriter& writer,
                                          const std::string& dataFolder, CardJournal* heir = nullptr);

// Where the pending lines go when the program is made to end and the result file
// cannot take them: RecoveryPlaces for resultFile (empty when none was chosen).
std::vector<std::string> RecoveryPlacesNow(const Clock& clock, const std::string& resultFile,
                                           const std::string& dataFolder);

} // namespace qtx
