// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/recovery.h"

#include "service/journal.h"
#include "system/file_access.h"

#include <cstdio>

namespace qtx {

namespace {

// Extensions longer than this are taken as part of the stem.
constexpr std::size_t LongestExtension = 16;

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// text cut to at most length bytes, never inside a character.
std::string_view CutAtCharacter(std::string_view text, std::size_t length)
{
    if (text.size() <= length)
        return text;
    while (length > 0 && IsContinuationByte(text[length]))
        --length;
    return text.substr(0, length);
}

} // namespace

std::string RecoveryFileName(std::string_view resultFileName, std::string_view stamp)
{
    const std::string ending = ".unsaved-" + std::string(stamp) + ".csv";
    if (resultFileName.size() + ending.size() <= LongestFileName)
        return std::string(resultFileName) + ending;
    std::size_t dot = resultFileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || resultFileName.size() - dot > LongestExtension)
        dot = resultFileName.size();
    const std::string_view extension = resultFileName.substr(dot);
    const std::size_t room = LongestFileName - ending.size() - extension.size();
    return std::string(CutAtCharacter(resultFileName.substr(0, dot), room)) + std::string(extension) + ending;
}

std::vector<std::string> RecoveryPlaces(const std::string& resultFile, const std::string& dataFolder,
                                        std::string_view stamp)
{
    const std::size_t nameStart = resultFile.find_last_of(PathSeparators()) + 1; // 0 without a folder
    const std::string name =
        RecoveryFileName(resultFile.empty() ? "results.csv" : resultFile.substr(nameStart), stamp);
    std::vector<std::string> places;
    if (!resultFile.empty())
        places.push_back(resultFile.substr(0, nameStart) + name);
    if (!dataFolder.empty())
        places.push_back(dataFolder + name);
    return places;
}

namespace {

// Consecutive records for the same file, as one.
std::vector<JournalRecord> Grouped(const std::vector<JournalRecord>& records)
{
    std::vector<JournalRecord> groups;
    for (const JournalRecord& record : records) {
        if (groups.empty() || groups.back().resultFile != record.resultFile)
            groups.push_back({record.resultFile, {}});
        groups.back().lines.insert(groups.back().lines.end(), record.lines.begin(), record.lines.end());
    }
    return groups;
}

bool WriteSafely(ResultFileWriter& writer, const std::string& path, const std::vector<std::string>& lines,
                 ResultFileWriter::Missing missing)
{
    // A file made now is a new file: the byte-order mark as for any new file.
    bool byteOrderMark = true;
    try {
        return writer.write(path, lines, byteOrderMark, missing);
    } catch (...) {
        return false;
    }
}

class JournalEmptier {
public:
    JournalEmptier(HeldFiles& held, ResultFileWriter& writer, const std::string& dataFolder,
                   std::string_view stamp, JournalRecovery& outcome)
        : held_(held), writer_(writer), dataFolder_(dataFolder), stamp_(stamp), outcome_(outcome)
    {}

    void empty(const std::string& path);

private:
    // False when no file took the lines.
    bool place(const JournalRecord& group);
    void keepInNewJournal(const std::vector<JournalRecord>& left, FileHandle journal,
                          const std::string& path);

    HeldFiles& held_;
    ResultFileWriter& writer_;
    const std::string& dataFolder_;
    std::string_view stamp_;
    JournalRecovery& outcome_;
};

void JournalEmptier::empty(const std::string& path)
{
    FileHandle journal = held_.holdAbandoned(path);
    if (!journal.valid())
        return; // a running copy's, or gone
    const std::optional<std::string> bytes = held_.readAll(journal);
    if (!bytes) {
        held_.close(std::move(journal));
        return;
    }
    ++outcome_.journals;
    std::vector<JournalRecord> left;
    for (const JournalRecord& group : Grouped(ParseJournal(*bytes)))
        if (!place(group))
            left.push_back(group);
    if (left.empty()) {
        // Emptied first: a copy that opens it between the removal's steps finds nothing.
        if (held_.truncate(journal, 0))
            held_.remove(std::move(journal), path);
        else
            held_.close(std::move(journal));
        return;
    }
    keepInNewJournal(left, std::move(journal), path);
}

bool JournalEmptier::place(const JournalRecord& group)
{
    if (!group.resultFile.empty() &&
        WriteSafely(writer_, group.resultFile, group.lines, ResultFileWriter::Missing::Fail)) {
        outcome_.linesToResultFiles += group.lines.size();
        return true;
    }
    for (const std::string& recovery : RecoveryPlaces(group.resultFile, dataFolder_, stamp_)) {
        if (WriteSafely(writer_, recovery, group.lines, ResultFileWriter::Missing::Create)) {
            outcome_.recoveryFiles.push_back(recovery);
            return true;
        }
    }
    outcome_.linesLeft += group.lines.size();
    return false;
}

// Some lines went into files, others did not: the rest goes into a journal of its
// own before the old one goes, so that the placed lines are not placed again. Where
// that cannot be done, the old journal stays whole: a line twice is better than none.
void JournalEmptier::keepInNewJournal(const std::vector<JournalRecord>& left, FileHandle journal,
                                      const std::string& path)
{
    std::string bytes;
    for (const JournalRecord& record : left)
        bytes += CardRecordBytes(record);
    const std::string newPath = NewJournalPath(dataFolder_);
    FileHandle kept = held_.createHeld(newPath);
    const bool moved = kept.valid() && held_.append(kept, bytes);
    if (kept.valid()) {
        if (moved)
            held_.close(std::move(kept));
        else
            held_.remove(std::move(kept), newPath);
    }
    if (moved && held_.truncate(journal, 0))
        held_.remove(std::move(journal), path);
    else
        held_.close(std::move(journal));
}

} // namespace

JournalRecovery EmptyAbandonedJournals(HeldFiles& held, ResultFileWriter& writer,
                                       const std::string& dataFolder, std::string_view stamp)
{
    JournalRecovery outcome;
    if (dataFolder.empty())
        return outcome;
    JournalEmptier emptier(held, writer, dataFolder, stamp, outcome);
    for (const std::string& path : held.list(dataFolder, JournalSuffix))
        emptier.empty(path);
    return outcome;
}

namespace {

// The time stamp of a recovery file's name: YYYYMMDD-HHMMSS.
std::string StampOf(const LocalTime& time)
{
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    return stamp;
}

} // namespace

JournalRecovery RecoverLinesOfEndedCopies(const Clock& clock, HeldFiles& held, ResultFileWriter& writer,
                                          const std::string& dataFolder)
{
    if (dataFolder.empty() || !MakeFolders(dataFolder))
        return {};
    return EmptyAbandonedJournals(held, writer, dataFolder, StampOf(clock.now()));
}

std::vector<std::string> RecoveryPlacesNow(const Clock& clock, const std::string& resultFile,
                                           const std::string& dataFolder)
{
    const std::string stamp = StampOf(clock.now());
    if (!dataFolder.empty())
        MakeFolders(dataFolder);
    return RecoveryPlaces(resultFile, dataFolder, stamp);
}

} // namespace qtx
