// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/held_files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qtx {

// Lines of signalled cards and the result file they are meant for.
struct JournalRecord {
    std::string resultFile; // empty: none was chosen yet
    std::vector<std::string> lines;

    bool operator==(const JournalRecord&) const = default;
};

// The journal files' names end in this.
inline constexpr std::string_view JournalSuffix = ".qtxj";

// A record as the journal holds it: a header line with its kind, length and
// checksum, then the fields, each with its length, so that any bytes may be in a
// path or a line.
std::string CardRecordBytes(const JournalRecord& record);
// A record that gives every line before it a new result file.
std::string RetargetRecordBytes(const std::string& resultFile);
// The records of a journal. A record that is cut short or damaged (the program
// ended while it went in) ends the journal; it was never complete, so the card
// was never signalled.
std::vector<JournalRecord> ParseJournal(std::string_view bytes);

// The journal of this running program: every card's lines go in, on the disk,
// before the reader signals the card, and leave only once they are on the disk in
// the result file or in a recovery file. The file is held while the program runs;
// a later start empties the journal of a copy that no longer runs. It is made at
// the first card, and removed at the end when it is empty.
class CardJournal {
public:
    CardJournal(HeldFiles& files, std::string path);
    ~CardJournal();
    CardJournal(const CardJournal&) = delete;
    CardJournal& operator=(const CardJournal&) = delete;

    // True once the lines are on the disk in the journal.
    bool add(const std::string& resultFile, const std::vector<std::string>& lines);
    // Every line in the journal is now meant for resultFile. A failure leaves them
    // meant for the file they were.
    void retarget(const std::string& resultFile);
    // Every line has reached a file. Should the journal not take it, it is tried
    // again before the next card goes in.
    void clear();

    const std::string& path() const { return path_; }
    // What the journal holds on the disk now. Only its holder can read it: on
    // Windows no one else may open it.
    std::vector<JournalRecord> records() const;

private:
    bool append(const std::string& bytes);
    bool cutToGoodLength();

    HeldFiles& files_;
    std::string path_;
    FileHandle file_;
    // The length of the complete records that count. Anything past it (a record
    // that did not all go in, or lines that have reached their file) is cut off
    // before the next record goes in.
    long long goodLength_ = 0;
    bool cutOwed_ = false;
    // The file every line in the journal is meant for, while it is one file.
    std::optional<std::string> target_;
};

// A journal name no other copy uses, in folder (ending in a separator).
std::string NewJournalPath(const std::string& folder);

} // namespace qtx
