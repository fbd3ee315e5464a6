// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/recovery.h"

#include "service/journal.h"
#include "system/file_access.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <numeric>
#include <thread>
#include <unordered_map>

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
    std::shared_ptr<const JournalWrite> write;
    std::size_t first = 0;
    std::size_t end = 0;
    // The place of the group's first line among the lines its write notes.
    std::size_t firstPlace = 0;
};

std::vector<Group> Grouped(const std::vector<JournalEntry>& entries)
{
    std::vector<Group> groups;
    bool open = false; // whether the next entry may join the last group
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JournalEntry& entry = entries[i];
        if (entry.done) {
            open = false; // in a file already; kept for the card expected again
            continue;
        }
        if (!open || groups.back().lines.resultFile != entry.record.resultFile ||
            groups.back().write != entry.write) {
            Group& added = groups.emplace_back();
            added.lines.resultFile = entry.record.resultFile;
            added.write = entry.write;
            added.first = i;
            for (std::size_t k = entry.write ? entry.write->first : i; k < i; ++k)
                added.firstPlace += entries[k].record.lines.size();
            open = true;
        }
        Group& group = groups.back();
        group.lines.lines.insert(group.lines.lines.end(), entry.record.lines.begin(),
                                 entry.record.lines.end());
        group.end = i + 1;
    }
    return groups;
}

// The lines of a group that its write did not get into the file, which now holds
// bytes: by their place in the group, in order. A line noted with the same bytes
// as others is in as many times as the file holds more of them than before the
// write, counted from the first: a write cut short got its first lines in. So a
// line that stood in the file before (the same card read again on purpose gives
// the same line) is not taken for the new one. A line of the group that the
// write does not note was in place before it.
std::vector<std::size_t> MissingLines(const JournalWrite& write, std::string_view bytes, const Group& group)
{
    std::vector<std::string> noted;
    for (const JournalWrite::Line& line : write.lines)
        noted.push_back(line.bytes);
    const std::vector<long long> now = WholeLineCounts(bytes, noted);
    std::unordered_map<std::string_view, long long> times; // each line's bytes, how often noted
    for (const std::string& line : noted)
        ++times[line];
    std::unordered_map<std::string_view, long long> in; // and how many of those went in
    for (std::size_t k = 0; k < noted.size(); ++k)
        in.try_emplace(noted[k], std::clamp(now[k] - write.lines[k].standingBefore, 0LL, times[noted[k]]));
    std::vector<const JournalWrite::Line*> inOrder;
    for (const JournalWrite::Line& line : write.lines)
        inOrder.push_back(&line);
    std::stable_sort(inOrder.begin(), inOrder.end(), [](auto a, auto b) { return a->place < b->place; });
    std::vector<std::size_t> missing;
    const std::size_t count = group.lines.lines.size();
    for (const JournalWrite::Line* line : inOrder) {
        long long& left = in[line->bytes];
        if (left > 0)
            --left;
        else if (line->place >= group.firstPlace && line->place - group.firstPlace < count)
            missing.push_back(line->place - group.firstPlace);
    }
    return missing;
}

// Whether bytes hold, past the write's length before, the start of what that
// write appended: the byte-order mark of a new file or a line break before its
// first line, then its lines.
bool IsStartOfWrite(const JournalWrite& write, const std::optional<std::string>& bytes)
{
    if (!bytes || static_cast<long long>(bytes->size()) < write.lengthBefore)
        return false;
    const std::string_view tail =
        std::string_view(*bytes).substr(static_cast<std::size_t>(write.lengthBefore));
    std::string lines;
    for (const JournalWrite::Line& line : write.lines)
        lines += line.bytes;
    for (const std::string_view before :
         {std::string_view(Utf8ByteOrderMark), std::string_view("\r\n"), std::string_view()})
        if (before.starts_with(tail) ||
            (tail.starts_with(before) && std::string_view(lines).starts_with(tail.substr(before.size()))))
            return true;
    return false;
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
    // The rows the database does not have yet into heir; false when they stay
    // with this journal.
    bool handOverRows(const JournalContents& contents, const FileHandle& journal);
    // The lines of the group not in the file its write went to, by their place in
    // the group; none when that cannot be told now.
    std::optional<std::vector<std::size_t>> missingLines(const Group& group);
    // The cards expected again into heir; false when they stay with this journal.
    bool handOver(const JournalContents& contents, std::optional<ExpectedCard> last,
                  const FileHandle& journal);
    // Writes the group's lines whose places in the group are which, once the
    // journal notes where they go: should the program end after the write, the
    // next start finds them there and writes none again.
    bool write(const Group& group, const std::vector<std::size_t>& which, const FileHandle& journal,
               const std::string& path, ResultFileWriter::Missing missing);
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
    // Whether notes may go into the journal now: never after the start of a record
    // that did not all go in, which would take them for the rest of it.
    bool notable_ = true;
    // The journal may only be read.
    bool readOnly_ = false;
};

// The journal of an ended copy, held; none while a running copy holds it. A
// command that only looks at the journals holds each for the moment it reads it,
// so a hold that fails is tried again for a while before the journal counts as a
// running copy's: else a start beside such a look would leave its lines for the
// next start.
FileHandle HoldEndedJournal(FileAccess& files, const std::string& path)
{
    constexpr int Tries = 20;
    constexpr auto Pause = std::chrono::milliseconds(10);
    for (int tried = 1;; ++tried) {
        FileAccess::Opened opened = files.open(path, OpenMode::HoldExisting);
        if (opened.file.valid() || !opened.held || tried == Tries)
            return std::move(opened.file);
        std::this_thread::sleep_for(Pause);
    }
}

void JournalEmptier::empty(const std::string& path)
{
    FileHandle journal = HoldEndedJournal(files_, path);
    const EntryKind kind = files_.kind(path);
    // One that may only be read (its folder or file system read-only) is read all
    // the same, unless a running copy holds it.
    readOnly_ = !journal.valid() && kind == EntryKind::File;
    if (readOnly_)
        journal = files_.open(path, OpenMode::HoldExistingToRead).file;
    if (!journal.valid()) {
        // A running copy's, or gone; anything but a file cannot be a journal.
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
    if (readOnly_)
        outcome_.readOnly.push_back(path);
    const JournalContents contents = ReadJournal(*bytes);
    const bool kept = !contents.damaged || keepDamaged(path, *bytes);
    // The program ended while a record went in: nothing relied on it yet.
    notable_ = !readOnly_ && (!contents.unfinishedAt ||
                              files_.cutBack(journal, static_cast<long long>(*contents.unfinishedAt)));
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
    const bool handedOver = handOver(contents, last, journal) && handOverRows(contents, journal);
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
    // A card that another journal handed over already is expected once: a journal
    // that cannot be emptied hands its cards over at every start.
    std::vector<ExpectedCard> fresh;
    for (const ExpectedCard& card : cards)
        if (std::none_of(outcome_.expected.begin(), outcome_.expected.end(),
                         [&card](const ExpectedCard& e) { return e.card == card.card; }))
            fresh.push_back(card);
    if (!fresh.empty() && (!heir_ || !heir_->expectAgain(fresh)))
        return false;
    outcome_.expected.insert(outcome_.expected.end(), fresh.begin(), fresh.end());
    // Should this journal stay (lines no file took), it expects them no more.
    std::string again;
    for (const ExpectedCard& card : cards)
        again += AgainRecordBytes(card.card);
    if (notable_)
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

bool JournalEmptier::handOverRows(const JournalContents& contents, const FileHandle& journal)
{
    // In pieces, so that no second copy of them all is made.
    constexpr std::size_t Piece = 500;
    std::vector<DatabaseRow> rows;
    std::vector<long long> records;
    const auto handPiece = [&] {
        if (rows.empty())
            return true;
        // Without a journal to take them, they wait here for the next start.
        if (!heir_ || !heir_->takeRows(rows))
            return false;
        outcome_.rowsHandedOver += rows.size();
        for (const DatabaseRow& row : rows)
            records.push_back(row.record);
        rows.clear();
        return true;
    };
    bool handed = true;
    for (const JournalEntry& entry : contents.entries) {
        if (!entry.row || entry.committed)
            continue;
        rows.push_back(*entry.row);
        if (rows.size() == Piece && !(handed = handPiece()))
            break;
    }
    handed = handed && handPiece();
    // Should this journal stay (lines no file took, or a piece heir could not
    // take), the rows heir took are heir's now.
    if (!records.empty())
        files_.append(journal, CommittedRecordBytes(records));
    return handed;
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
    // Held, so that it can be removed as well; left alone while any other program
    // has it open.
    const FileHandle file = files_.open(write.path, OpenMode::HoldExisting).file;
    if (!file.valid())
        return;
    const long long length = files_.size(file);
    if (length < write.lengthBefore || length >= write.lengthBefore + write.count)
        return;
    if (!write.lines.empty() && !IsStartOfWrite(write, files_.readAll(file)))
        return;
    // A file made for that write holds nothing else.
    if (write.lengthBefore == 0)
        files_.remove(file, write.path);
    else
        files_.cutBack(file, write.lengthBefore);
}

std::optional<std::vector<std::size_t>> JournalEmptier::missingLines(const Group& group)
{
    std::vector<std::size_t> all(group.lines.lines.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    if (!group.write)
        return all;
    const JournalWrite& noted = *group.write;
    if (noted.lines.empty()) {
        const std::optional<bool> in =
            writer_.holds(noted.path, noted.lengthBefore, noted.count, noted.checksum);
        if (!in)
            return std::nullopt;
        return *in ? std::vector<std::size_t>{} : all;
    }
    const FileContents contents = writer_.look(noted.path);
    if (contents.missing)
        return all;
    if (!contents.bytes)
        return std::nullopt;
    return MissingLines(noted, *contents.bytes, group);
}

bool JournalEmptier::place(const Group& group, const FileHandle& journal, ExpectedCard& where)
{
    if (group.write)
        takeBackCutShortWrite(*group.write, group.lines.resultFile);
    const std::size_t count = group.lines.lines.size();
    // Lines that reached their file before the program ended are there still.
    // Whether they did cannot be told while the file cannot be read: written
    // anywhere now they might stand twice, so they wait in the journal.
    const std::optional<std::vector<std::size_t>> missing = missingLines(group);
    if (!missing) {
        outcome_.linesLeft += count;
        return false;
    }
    const std::size_t alreadyIn = count - missing->size();
    // Lines found in a recovery file: the start that put them there may have ended
    // before it could say so, so it is said now.
    const std::string& writtenTo = group.write ? group.write->path : group.lines.resultFile;
    if (alreadyIn > 0 && writtenTo != group.lines.resultFile) {
        outcome_.recoveryFiles.push_back(writtenTo);
        outcome_.placed.push_back({writtenTo, alreadyIn, true});
    } else {
        outcome_.linesAlreadyIn += alreadyIn;
    }
    if (missing->empty()) {
        where = {{}, writtenTo, writtenTo != group.lines.resultFile};
        return true;
    }
    // No note can go in first: written now, a later start could not tell that
    // they are in, and would write them again. They wait.
    if (readOnly_) {
        outcome_.linesLeft += missing->size();
        return false;
    }
    if (!group.lines.resultFile.empty() &&
        write(group, *missing, journal, group.lines.resultFile, ResultFileWriter::Missing::Fail)) {
        outcome_.linesToResultFiles += missing->size();
        outcome_.placed.push_back({group.lines.resultFile, missing->size(), false});
        where = {{}, group.lines.resultFile, false};
        return true;
    }
    for (const std::string& recovery : RecoveryPlaces(group.lines.resultFile, dataFolder_, stamp_)) {
        if (write(group, *missing, journal, recovery, ResultFileWriter::Missing::Create)) {
            outcome_.recoveryFiles.push_back(recovery);
            outcome_.placed.push_back({recovery, missing->size(), true});
            where = {{}, recovery, true};
            return true;
        }
    }
    outcome_.linesLeft += missing->size();
    return false;
}

bool JournalEmptier::write(const Group& group, const std::vector<std::size_t>& which,
                           const FileHandle& journal, const std::string& path,
                           ResultFileWriter::Missing missing)
{
    const auto noteFirst = [&](const Appending& appending) {
        return notable_ && files_.append(journal, WriteRecordBytes(group.first, group.end,
                                                                   JournalWriteOf(path, appending, which)));
    };
    // A file made now is a new file: the byte-order mark as for any new file.
    bool byteOrderMark = true;
    try {
        std::vector<std::string> lines;
        for (const std::size_t place : which)
            lines.push_back(group.lines.lines[place]);
        return writer_.write(path, lines, byteOrderMark, missing, noteFirst);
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
