// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "system/file_access.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qtx {

inline constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";

// LibreOffice and OpenOffice keep ".~lock.NAME#" beside a document they have open
// and only write it back when the user saves: lines appended meanwhile would be
// lost. The name of that file for path, whose folders end at any of separators.
std::string OfficeLockFileOf(const std::string& path, std::string_view separators);

// The lines (UTF-8) as the file holds them: in codeset, every line followed by CR LF.
std::string EncodeLines(const std::vector<std::string>& lines, const std::string& codeset);

// How many times each of lines stands in text as a whole line: at the start of
// text or after a line break, up to and with its own line break (each of lines
// ends in one). A byte-order mark at the start of text is no part of its first
// line.
std::vector<long long> WholeLineCounts(std::string_view text, const std::vector<std::string>& lines);

// What a write is about to append to a file.
struct Appending {
    long long lengthBefore = 0;
    std::string_view text; // every byte that goes in
    // Each line as the file is to hold it, in order, its line end included; the
    // byte-order mark and a line break put before the first are left out.
    std::vector<std::string> lines;
    // How many times each of them stands in the file as a whole line before the
    // write; empty when the file cannot be read.
    std::vector<long long> standing;
};

// What a file holds, as read only to look at it.
struct FileContents {
    bool missing = false;             // no file of that name
    std::optional<std::string> bytes; // none: there, but it cannot be read now
};

// Why the last write did not get the lines into the file.
enum class ResultFileFailure {
    None,
    HeldByOtherProgram, // locked, or open in an office suite
    CannotOpen,         // missing folder, no permission, or (Windows) open without sharing
    CannotWrite,        // the disk full, or another write error
};

// Appends lines to the result file, all or none. An existing file is locked
// against other writers and left alone while another program holds it open; a
// missing one is created. After any failure the file is left as it was (a file
// made for the write is removed again), so that the same lines can be written
// again later without doubling any of them. Where that cannot be done (the cut
// back fails, or the program dies in the middle), the fragment left at the end has
// no line break, and the next write starts on a line of its own.
class ResultFileWriter {
public:
    using CodesetSource = std::function<std::string()>;
    // What a write does when there is no file of that name: make it, or leave it
    // missing and fail (a file that was there and has gone, with the stick or the
    // share it was on, must not come back empty in the folder left behind).
    enum class Missing { Create, Fail };

    // Told what goes in just before it goes in; it goes in only when this
    // returns true.
    using BeforeAppend = std::function<bool(const Appending& appending)>;

    ResultFileWriter(FileAccess& files, CodesetSource codeset);

    // True once the lines are on the disk. byteOrderMark is the program-wide
    // flag: a file created while it is on, in a UTF-8 codeset, starts with the
    // byte-order mark; a successful append to an existing file turns it off.
    bool write(const std::string& path, const std::vector<std::string>& lines, bool& byteOrderMark,
               Missing missing = Missing::Create, const BeforeAppend& beforeAppend = {});
    // All of the file at path, read only: looking never asks for write access,
    // so a read-only file can be looked at as well.
    FileContents look(const std::string& path);
    // Whether the file at path holds, from lengthBefore on, count bytes with that
    // checksum (journal.h): lines that went in before the program ended. False
    // when the file is missing; none when it is there but cannot be read now
    // (another program holds it, no permission), so that nobody can tell.
    std::optional<bool> holds(const std::string& path, long long lengthBefore, long long count,
                              std::uint32_t checksum);
    // Whether there is an entry of that name.
    bool exists(const std::string& path) { return files_.exists(path); }
    // Why the last write failed; None after one that succeeded.
    ResultFileFailure lastFailure() const { return lastFailure_; }

private:
    bool writeLocked(const FileHandle& file, const std::vector<std::string>& lines, bool byteOrderMark,
                     const BeforeAppend& beforeAppend);

    FileAccess& files_;
    CodesetSource codeset_;
    ResultFileFailure lastFailure_ = ResultFileFailure::None;
};

} // namespace qtx
