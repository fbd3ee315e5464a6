// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/result_file.h"

#include "service/journal.h"
#include "system/code_page.h"
#include "text/codeset_name.h"

#include <unordered_map>

namespace qtx {

std::string EncodeLines(const std::vector<std::string>& lines, const std::string& codeset)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return ConvertText(text, "UTF-8", codeset);
}

std::string OfficeLockFileOf(const std::string& path, std::string_view separators)
{
    const std::size_t nameStart = path.find_last_of(separators) + 1; // 0 without a folder
    return path.substr(0, nameStart) + ".~lock." + path.substr(nameStart) + "#";
}

ResultFileWriter::ResultFileWriter(FileAccess& files, CodesetSource codeset)
    : files_(files), codeset_(std::move(codeset))
{}

bool ResultFileWriter::write(const std::string& path, const std::vector<std::string>& lines,
                             bool& byteOrderMark, Missing missing, const BeforeAppend& beforeAppend)
{
    lastFailure_ = ResultFileFailure::HeldByOtherProgram;
    // An office suite that has the file open keeps its lock file beside it.
    if (OfficeLockFileTellsHeld() && files_.exists(OfficeLockFileOf(path, PathSeparators())))
        return false;
    FileAccess::Opened opened = files_.open(path, OpenMode::AppendExisting);
    const bool created = opened.missing;
    if (created && missing == Missing::Fail) {
        lastFailure_ = ResultFileFailure::CannotOpen;
        return false;
    }
    FileHandle file = created ? files_.open(path, OpenMode::CreateNew).file : std::move(opened.file);
    if (!file.valid()) {
        lastFailure_ = ResultFileFailure::CannotOpen;
        return false;
    }

    bool written = false;
    try {
        // The text is made only once the file is ours: a file that stays locked
        // for a long time costs no more than the attempt to open it.
        if (files_.lockExclusive(file)) {
            lastFailure_ = ResultFileFailure::CannotWrite;
            written = writeLocked(file, lines, created && byteOrderMark, beforeAppend);
        }
    } catch (...) {
        written = false; // out of memory for the text: the file has not been touched
    }
    if (written)
        lastFailure_ = ResultFileFailure::None;
    if (written && created)
        files_.syncFolderOf(path);
    // A file made for lines that did not get into it goes again, while the lock
    // still keeps other writers out.
    if (!written && created)
        files_.remove(file, path);
    file.close();
    if (written && !created)
        byteOrderMark = false;
    return written;
}

namespace {

// The lines of text, each with its line break; none when its last line has none.
std::vector<std::string> LinesWithTheirBreaks(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return {};
        lines.emplace_back(text.substr(0, end + 1));
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

std::vector<long long> WholeLineCounts(std::string_view text, const std::vector<std::string>& lines)
{
    std::unordered_map<std::string_view, std::size_t> first; // a line's first place in lines
    for (std::size_t i = 0; i < lines.size(); ++i)
        first.emplace(lines[i], i);
    std::vector<long long> counts(lines.size(), 0);
    if (text.substr(0, 3) == Utf8ByteOrderMark)
        text.remove_prefix(3);
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
        const auto found = first.find(text.substr(0, end + 1));
        if (found != first.end())
            ++counts[found->second];
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        counts[i] = counts[first.at(lines[i])];
    return counts;
}

bool ResultFileWriter::writeLocked(const FileHandle& file, const std::vector<std::string>& lines,
                                   bool byteOrderMark, const BeforeAppend& beforeAppend)
{
    const long long lengthBefore = files_.size(file);
    if (lengthBefore < 0)
        return false;
    const std::string codeset = codeset_();
    const std::string encoded = EncodeLines(lines, codeset);
    std::string text = byteOrderMark && IsUtf8Codeset(codeset) ? Utf8ByteOrderMark + encoded : encoded;
    // A last line without a line break (written by hand, or a fragment that could
    // not be cut back) must not run into the first new line.
    const int lastByte = files_.lastByte(file, lengthBefore);
    if (lastByte >= 0 && lastByte != '\n')
        text.insert(0, "\r\n");
    if (beforeAppend) {
        Appending appending{lengthBefore, text, LinesWithTheirBreaks(encoded), {}};
        if (appending.lines.size() != lines.size()) {
            appending.lines.clear(); // a line with a break of its own: told by its place only
        } else if (lengthBefore == 0) {
            appending.standing.assign(lines.size(), 0);
        } else if (const std::optional<std::string> bytes = files_.readAll(file)) {
            appending.standing = WholeLineCounts(*bytes, appending.lines);
        }
        if (!beforeAppend(appending))
            return false;
    }
    if (files_.append(file, text))
        return true;
    // Cut off whatever part did get in, so that the next attempt does not double a
    // line. Should that fail too, the fragment has no line break, and the next
    // attempt starts on a new line.
    files_.cutBack(file, lengthBefore);
    return false;
}

FileContents ResultFileWriter::look(const std::string& path)
{
    FileAccess::Opened opened = files_.open(path, OpenMode::ReadExisting);
    if (!opened.file.valid())
        return {!files_.exists(path), std::nullopt};
    return {false, files_.readAll(opened.file)};
}

std::optional<bool> ResultFileWriter::holds(const std::string& path, long long lengthBefore, long long count,
                                            std::uint32_t checksum)
{
    const FileContents contents = look(path);
    if (contents.missing)
        return false;
    if (!contents.bytes)
        return std::nullopt;
    const std::string& bytes = *contents.bytes;
    if (lengthBefore < 0 || count < 0 || static_cast<long long>(bytes.size()) < lengthBefore + count)
        return false;
    return JournalChecksum(std::string_view(bytes).substr(static_cast<std::size_t>(lengthBefore),
                                                          static_cast<std::size_t>(count))) == checksum;
}

} // namespace qtx
