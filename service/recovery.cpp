// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/recovery.h"

#include "service/journal.h"
#include "system/file_access.h"

#include <algorithm>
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

// The folders where the system keeps its devices and its own files, which are no
// place for a recovery file: /dev, /proc and /sys, and Windows' device paths.
bool IsDeviceFolder(std::string_view folder)
{
    for (const std::string_view system : {"/dev/", "/proc/", "/sys/", "\\\\.\\", "//./"})
        if (folder.substr(0, system.size()) == system)
            return true;
    return false;
}

bool IsDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the path names a recovery file, as RecoveryFileName makes them.
bool IsRecoveryFilePath(std::string_view path)
{
    constexpr std::string_view mark = ".unsaved-";
    constexpr std::string_view ending = ".csv";
    constexpr std::size_t stamp = 15; // YYYYMMDD-HHMMSS
    if (path.size() < mark.size() + stamp + ending.size() || !path.ends_with(ending))
        return false;
    const std::string_view named = path.substr(0, path.size() - ending.size());
    const std::string_view digits = named.substr(named.size() - stamp);
    return named.substr(0, named.size() - stamp).ends_with(mark) && digits[8] == '-' &&
           IsDigits(digits.substr(0, 8)) && IsDigits(digits.substr(9));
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
    // A path that ends in a separator names no file: the name would be hidden.
    const std::string resultName = resultFile.substr(nameStart);
    const std::string name = RecoveryFileName(resultName.empty() ? "results.csv" : resultName, stamp);
    const std::string folder = resultFile.substr(0, nameStart);
    std::vector<std::string> places;
    if (!resultFile.empty() && !IsDeviceFolder(folder))
        places.push_back(folder + name);
    if (!dataFolder.empty())
        places.push_back(dataFolder + name);
    return places;
}

namespace {

// Consecutive cards for the same file, whose lines were last being written to
// the same place, as one: the cards [first, end) of the journal.
struct Group {
    JournalRecord lines;
    std::optional<JournalWrite> write;
    std::size_t first = 0;
    std::size_t end = 0;
};

std::vector<Group> Grouped(const std::vector<JournalEntry>& entries)
{
    std::vector<Group> groups;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JournalEntry& entry = entries[i];
        if (entry.done)
            continue; // in a file already; kept for the card expected again
        if (groups.empty() || groups.back().lines.resultFile != entry.record.resultFile ||
            groups.back().write != entry.write) {
            Group& added = groups.emplace_back();
            added.lines.resultFile = entry.record.resultFile;
            added.write = entry.write;
            added.first = i;
        }
        Group& group = groups.back();
        group.lines.lines.insert(group.lines.lines.end(), entry.record.lines.begin(),
                                 entry.record.lines.end());
        group.end = i + 1;
    }
    return groups;
}

class JournalEmptier {
public:
    JournalEmptier(FileAccess& files, ResultFileWriter& writer, const std::string& dataFolder,
                   std::string_view stamp, JournalRecovery& outcome, CardJournal* heir)
        : files_(files), writer_(writer), dataFolder_(dataFolder), stamp_(stamp), outcome_(outcome),
          heir_(heir)
    {}

    void empty(const std::string& path);

private:
    // False when no file took the lines. Where they are goes into where.
    bool place(const Group& group, const FileHandle& journal, ExpectedCard& where);
    // The cards expected again into heir; false when they stay with this journal.
    bool handOver(const JournalContents& contents, std::optional<ExpectedCard> last,
                  const FileHandle& journal);
    // Writes the lines once the journal notes where they go: should the program
    // end after the write, the next start finds them there and writes none again.
    bool write(const Group& group, const FileHandle& journal, const std::string& path,
               ResultFileWriter::Missing missing);
    // A copy of a damaged journal beside it, for a closer look; false when none
    // could be made.
    bool keepDamaged(const std::string& path, const std::string& bytes);
    // Names a recovery file of a card expected again, unless it is named already.
    void tellRecoveryFile(const std::string& path);
    // A write into a recovery file that the program's end cut short leaves part
    // of the lines there: taken back, so that they go whole into one file.
    void takeBackCutShortWrite(const JournalWrite& write, const std::string& resultFile);

    FileAccess& files_;
    ResultFileWriter& writer_;
    const std::string& dataFolder_;
    std::string_view stamp_;
    JournalRecovery& outcome_;
    CardJournal* heir_;
};

void JournalEmptier::empty(const std::string& path)
{
    const FileHandle journal = files_.open(path, OpenMode::HoldExisting).file;
    if (!journal.valid()) {
        // A running copy's, or gone; anything but a file cannot be a journal.
        const EntryKind kind = files_.kind(path);
        if (kind != EntryKind::File && kind != EntryKind::Missing)
            outcome_.unusable.push_back(path);
        return;
    }
    const std::optional<std::string> bytes = files_.readAll(journal);
    if (!bytes) {
        outcome_.unusable.push_back(path);
        return;
    }
    ++outcome_.journals;
    const JournalContents contents = ReadJournal(*bytes);
    const bool kept = !contents.damaged || keepDamaged(path, *bytes);
    bool left = false;
    std::optional<ExpectedCard> last;
    if (contents.lastCardExpected) {
        const JournalEntry& entry = contents.entries[*contents.lastCardExpected];
        // Lines noted as done are where they were written; the others where they go now.
        if (entry.done && entry.write)
            last = ExpectedCard{entry.card, entry.write->path, entry.write->path != entry.record.resultFile};
        else
            last = ExpectedCard{entry.card, {}, false};
    }
    for (const Group& group : Grouped(contents.entries)) {
        if (group.lines.lines.empty())
            continue; // a card without lines: nothing to write
        ExpectedCard where;
        if (!place(group, journal, where)) {
            left = true;
            continue;
        }
        for (std::size_t i = group.first; i < group.end; ++i) {
            if (!contents.entries[i].signalled && !contents.entries[i].card.empty())
                outcome_.unsignalledCards.push_back(contents.entries[i].card);
            if (last && contents.lastCardExpected == i) {
                last->place = where.place;
                last->recoveryFile = where.recoveryFile;
            }
        }
    }
    const bool handedOver = handOver(contents, last, journal);
    // Emptied first: a copy that opens it between the removal's steps finds
    // nothing. Lines no file took stay, with the notes of those that went.
    if (!left && kept && handedOver && files_.cutBack(journal, 0))
        files_.remove(journal, path);
}

bool JournalEmptier::handOver(const JournalContents& contents, std::optional<ExpectedCard> last,
                              const FileHandle& journal)
{
    std::vector<ExpectedCard> cards = contents.expected;
    if (last)
        cards.push_back(*last);
    if (cards.empty())
        return true;
    for (const ExpectedCard& card : cards)
        if (card.recoveryFile && !card.place.empty())
            tellRecoveryFile(card.place);
    if (!heir_ || !heir_->expectAgain(cards))
        return false;
    outcome_.expected.insert(outcome_.expected.end(), cards.begin(), cards.end());
    // Should this journal stay (lines no file took), it expects them no more.
    std::string again;
    for (const ExpectedCard& card : cards)
        again += AgainRecordBytes(card.card);
    files_.append(journal, again);
    return true;
}

void JournalEmptier::tellRecoveryFile(const std::string& path)
{
    const auto named = [&path](const JournalRecovery::Placed& placed) { return placed.file == path; };
    if (std::none_of(outcome_.placed.begin(), outcome_.placed.end(), named) &&
        std::find(outcome_.recoveryFilesOfExpected.begin(), outcome_.recoveryFilesOfExpected.end(), path) ==
            outcome_.recoveryFilesOfExpected.end())
        outcome_.recoveryFilesOfExpected.push_back(path);
}

bool JournalEmptier::keepDamaged(const std::string& path, const std::string& bytes)
{
    for (const std::string& aside : {path + ".damaged", path + ".damaged-" + std::string(stamp_)}) {
        const FileHandle copy = files_.open(aside, OpenMode::CreateNew).file;
        if (!copy.valid())
            continue;
        if (files_.append(copy, bytes)) {
            files_.syncFolderOf(aside);
            outcome_.damagedKept.push_back(aside);
            return true;
        }
        files_.remove(copy, aside);
    }
    outcome_.damagedKept.push_back({}); // damaged, and kept in its own place
    return false;
}

void JournalEmptier::takeBackCutShortWrite(const JournalWrite& write, const std::string& resultFile)
{
    // Only a file of the program's own; one that grew past the write, or holds
    // all of it, is left as it is.
    if (write.path == resultFile || !IsRecoveryFilePath(write.path) ||
        writer_.holds(write.path, write.lengthBefore, write.count, write.checksum) != false)
        return;
    const FileHandle file = files_.open(write.path, OpenMode::AppendExisting).file;
    if (!file.valid())
        return;
    const long long length = files_.size(file);
    if (length < write.lengthBefore || length >= write.lengthBefore + write.count)
        return;
    // A file made for that write holds nothing else.
    if (write.lengthBefore == 0)
        files_.remove(file, write.path);
    else
        files_.cutBack(file, write.lengthBefore);
}

bool JournalEmptier::place(const Group& group, const FileHandle& journal, ExpectedCard& where)
{
    if (group.write)
        takeBackCutShortWrite(*group.write, group.lines.resultFile);
    const std::size_t count = group.lines.lines.size();
    // Lines that reached their file before the program ended are there still.
    // Whether they did cannot be told while the file cannot be read: written
    // anywhere now they might stand twice, so they wait in the journal.
    const std::optional<bool> alreadyIn = group.write
                                              ? writer_.holds(group.write->path, group.write->lengthBefore,
                                                              group.write->count, group.write->checksum)
                                              : std::optional<bool>(false);
    if (!alreadyIn) {
        outcome_.linesLeft += count;
        return false;
    }
    if (*alreadyIn) {
        where = {{}, group.write->path, group.write->path != group.lines.resultFile};
        // The start that put them in a recovery file may have ended before it
        // could say so: it is said now.
        if (where.recoveryFile) {
            outcome_.recoveryFiles.push_back(where.place);
            outcome_.placed.push_back({where.place, count, true});
        } else {
            outcome_.linesAlreadyIn += count;
        }
        return true;
    }
    if (!group.lines.resultFile.empty() &&
        write(group, journal, group.lines.resultFile, ResultFileWriter::Missing::Fail)) {
        outcome_.linesToResultFiles += count;
        outcome_.placed.push_back({group.lines.resultFile, count, false});
        where = {{}, group.lines.resultFile, false};
        return true;
    }
    for (const std::string& recovery : RecoveryPlaces(group.lines.resultFile, dataFolder_, stamp_)) {
        if (write(group, journal, recovery, ResultFileWriter::Missing::Create)) {
            outcome_.recoveryFiles.push_back(recovery);
            outcome_.placed.push_back({recovery, count, true});
            where = {{}, recovery, true};
            return true;
        }
    }
    outcome_.linesLeft += count;
    return false;
}

bool JournalEmptier::write(const Group& group, const FileHandle& journal, const std::string& path,
                           ResultFileWriter::Missing missing)
{
    const auto noteFirst = [&](long long lengthBefore, std::string_view text) {
        return files_.append(journal,
                             WriteRecordBytes(group.first, group.end,
                                              {path, lengthBefore, static_cast<long long>(text.size()),
                                               JournalChecksum(text)}));
    };
    // A file made now is a new file: the byte-order mark as for any new file.
    bool byteOrderMark = true;
    try {
        return writer_.write(path, group.lines.lines, byteOrderMark, missing, noteFirst);
    } catch (...) {
        return false;
    }
}

} // namespace

JournalRecovery EmptyAbandonedJournals(FileAccess& files, ResultFileWriter& writer,
                                       const std::string& dataFolder, std::string_view stamp,
                                       CardJournal* heir)
{
    JournalRecovery outcome;
    if (dataFolder.empty())
        return outcome;
    JournalEmptier emptier(files, writer, dataFolder, stamp, outcome, heir);
    for (const std::string& path : files.list(dataFolder, JournalSuffix))
        if (!heir || path != heir->path())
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

JournalRecovery RecoverLinesOfEndedCopies(const Clock& clock, FileAccess& files, ResultFileWriter& writer,
                                          const std::string& dataFolder, CardJournal* heir)
{
    if (dataFolder.empty() || !MakeFolders(dataFolder))
        return {};
    return EmptyAbandonedJournals(files, writer, dataFolder, StampOf(clock.now()), heir);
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
