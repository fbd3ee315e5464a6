// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/result_file.h"

#include "service/journal.h"
#include "system/code_page.h"
#include "text/codeset_name.h"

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

std::string ResultFileWriter::textFor(const std::vector<std::string>& lines, bool byteOrderMark) const
{
    const std::string codeset = codeset_();
    if (byteOrderMark && IsUtf8Codeset(codeset))
        return Utf8ByteOrderMark + EncodeLines(lines, codeset);
    return EncodeLines(lines, codeset);
}

bool ResultFileWriter::writeLocked(const FileHandle& file, const std::vector<std::string>& lines,
                                   bool byteOrderMark, const BeforeAppend& beforeAppend)
{
    const long long lengthBefore = files_.size(file);
    if (lengthBefore < 0)
        return false;
    std::string text = textFor(lines, byteOrderMark);
    // A last line without a line break (written by hand, or a fragment that could
    // not be cut back) must not run into the first new line.
    const int lastByte = files_.lastByte(file, lengthBefore);
    if (lastByte >= 0 && lastByte != '\n')
        text.insert(0, "\r\n");
    if (beforeAppend && !beforeAppend(lengthBefore, text))
        return false;
    if (files_.append(file, text))
        return true;
    // Cut off whatever part did get in, so that the next attempt does not double a
    // line. Should that fail too, the fragment has no line break, and the next
    // attempt starts on a new line.
    files_.cutBack(file, lengthBefore);
    return false;
}

std::optional<bool> ResultFileWriter::holds(const std::string& path, long long lengthBefore, long long count,
                                            std::uint32_t checksum)
{
    const FileHandle file = files_.open(path, OpenMode::AppendExisting).file;
    if (!file.valid())
        return files_.exists(path) ? std::nullopt : std::optional<bool>(false);
    const std::optional<std::string> bytes = files_.readAll(file);
    if (!bytes)
        return std::nullopt;
    if (lengthBefore < 0 || count < 0 || static_cast<long long>(bytes->size()) < lengthBefore + count)
        return false;
    return JournalChecksum(std::string_view(*bytes).substr(static_cast<std::size_t>(lengthBefore),
                                                           static_cast<std::size_t>(count))) == checksum;
}

} // namespace qtx
