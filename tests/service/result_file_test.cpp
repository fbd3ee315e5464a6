// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "permanent_reader_fakes.h"

#include "service/result_file.h"
#include "system/regional_date.h"
#include "text/codeset_name.h"

#include <functional>
#include <memory>
#include <optional>

using namespace qtx;
using fakes::CrLfLines;
using fakes::ReadBytes;
using fakes::WriteBytes;

namespace {

constexpr const char* Ascii = "ANSI_X3.4-1968";

#ifdef _WIN32
constexpr const char* NullDevice = "NUL";
#else
constexpr const char* NullDevice = "/dev/null";
#endif

} // namespace

TEST(Codeset, LinesAreConvertedAndEndInCrLf)
{
    // "é" fits Latin-1, "€" and "日" do not.
    const std::vector<std::string> lines = {"QTX;13.12.2025", "caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5!"};
    EXPECT_EQ(EncodeLines(lines, "ISO-8859-1"), "QTX;13.12.2025\r\ncaf\xE9 ? ?!\r\n");
    EXPECT_EQ(EncodeLines(lines, "UTF-8"), "QTX;13.12.2025\r\ncaf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5!\r\n");
    EXPECT_EQ(EncodeLines(lines, Ascii), "QTX;13.12.2025\r\ncaf? ? ?!\r\n");
    EXPECT_EQ(EncodeLines(lines, "NO-SUCH-CODESET"), "QTX;13.12.2025\r\ncaf? ? ?!\r\n");
    EXPECT_EQ(EncodeLines({}, "UTF-8"), "");
    // Windows' Western code page: "€" fits, "ł" does not and must not turn into a
    // look-alike "l"; a byte that is not UTF-8 becomes "?" as well.
    EXPECT_EQ(EncodeLines({"caf\xC3\xA9 \xE2\x82\xAC \xC5\x82 \xE6\x97\xA5 \xFF!"}, "CP1252"),
              "caf\xE9 \x80 ? ? ?!\r\n");
}

TEST(Codeset, Utf8IsKnownByAnyOfItsNames)
{
    for (const char* name : {"UTF-8", "utf8", "UTF8", "utf-8"})
        EXPECT_TRUE(IsUtf8Codeset(name)) << name;
    for (const char* name : {"ISO-8859-1", Ascii, "UTF-16", ""})
        EXPECT_FALSE(IsUtf8Codeset(name)) << name;
}

// A line counts where it stands whole: from the start of a line to its own line
// end, exactly.
TEST(WholeLines, CountOnlyWhereTheyStandWhole)
{
    const std::vector<std::string> lines = {"a;1\r\n", "b;2\r\n", "a;1\r\n"};
    const struct {
        const char* name;
        std::string text;
        std::vector<long long> counts;
    } rows[] = {
        {"an empty file", "", {0, 0, 0}},
        {"after a byte-order mark",
         "\xEF\xBB\xBF"
         "a;1\r\nb;2\r\n",
         {1, 1, 1}},
        {"anywhere, as often as they stand", "b;2\r\na;1\r\nx\r\na;1\r\n", {2, 1, 2}},
        {"inside another line, with another line end, or none", "xa;1\r\na;1\nb;2\r", {0, 0, 0}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WholeLineCounts(row.text, lines), row.counts) << row.name;
}

class ResultFile : public ::testing::Test {
protected:
    bool write(const std::vector<std::string>& lines) { return writer.write(path, lines, byteOrderMark); }

    fakes::TempFolder folder;
    std::string path = folder.file("results.csv");
    fakes::FaultyFiles files;
    std::string codeset = "UTF-8";
    ResultFileWriter writer{files, [this] { return codeset; }};
    bool byteOrderMark = true;
};

// Before its text goes in, a write tells each line as the file will hold it, and
// how often it stood there before: in the file's codeset, without the byte-order
// mark or the line break put before a last line that has none.
TEST_F(ResultFile, WriteTellsItsLinesAndHowOftenTheyStoodBefore)
{
    const struct {
        const char* name;
        std::optional<std::string> before; // none: no file yet
        std::string codeset;
        std::vector<std::string> lines;
        std::vector<long long> standing;
    } rows[] = {
        {"a new file", std::nullopt, "UTF-8", {"caf\xC3\xA9\r\n", "x\r\n"}, {0, 0}},
        {"lines there before", "x\r\ncaf\xE9\r\nx\r\n", "ISO-8859-1", {"caf\xE9\r\n", "x\r\n"}, {1, 2}},
        {"a last line without its break", "x", "ISO-8859-1", {"caf\xE9\r\n", "x\r\n"}, {0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(fakes::PathOf(path));
        if (row.before)
            WriteBytes(path, *row.before);
        codeset = row.codeset;
        std::vector<std::string> lines;
        std::vector<long long> standing;
        long long lengthBefore = -1;
        std::string text;
        bool mark = true;
        ASSERT_TRUE(writer.write(path, {"caf\xC3\xA9", "x"}, mark, ResultFileWriter::Missing::Create,
                                 [&](const Appending& appending) {
                                     lines = appending.lines;
                                     standing = appending.standing;
                                     lengthBefore = appending.lengthBefore;
                                     text = appending.text;
                                     return true;
                                 }));
        EXPECT_EQ(lines, row.lines);
        EXPECT_EQ(standing, row.standing);
        EXPECT_EQ(lengthBefore, static_cast<long long>(row.before.value_or("").size()));
        EXPECT_EQ(row.before.value_or("") + text, ReadBytes(path));
    }
}

TEST_F(ResultFile, CreatedFileStartsWithByteOrderMarkOnlyInUtf8)
{
    ASSERT_TRUE(write({"a", "b"}));
    EXPECT_EQ(ReadBytes(path), std::string(Utf8ByteOrderMark) + "a\r\nb\r\n");

    codeset = "ISO-8859-1";
    path = folder.file("latin1.csv");
    ASSERT_TRUE(write({"a"}));
    EXPECT_EQ(ReadBytes(path), "a\r\n");
    EXPECT_TRUE(byteOrderMark); // only an append turns it off
}

TEST_F(ResultFile, ExistingFileIsAppendedWithoutByteOrderMark)
{
    WriteBytes(path, "first line\r\n");
    ASSERT_TRUE(write({"x"}));
    ASSERT_TRUE(write({"y", "z"}));
    EXPECT_EQ(ReadBytes(path), "first line\r\nx\r\ny\r\nz\r\n");
    EXPECT_FALSE(byteOrderMark);

    // Once something was appended, no file gets the mark any more.
    path = folder.file("new.csv");
    ASSERT_TRUE(write({"n"}));
    EXPECT_EQ(ReadBytes(path), "n\r\n");
}

// New lines start on a line of their own, whatever the file ends with.
TEST_F(ResultFile, AppendedLinesNeverContinueTheLastLine)
{
    const struct {
        const char* name;
        std::string before, after;
    } cases[] = {
        {"empty file", "", "x\r\n"},
        {"CR LF at the end", "a\r\n", "a\r\nx\r\n"},
        {"LF at the end", "a\n", "a\nx\r\n"},
        {"no line break", "a", "a\r\nx\r\n"},
        {"CR without LF", "a\r", "a\r\r\nx\r\n"},
        {"fragment of a line", "QTX;12/14/", "QTX;12/14/\r\nx\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.before);
        ASSERT_TRUE(write({"x"}));
        EXPECT_EQ(ReadBytes(path), c.after);
    }
}

TEST_F(ResultFile, FailedWritesLeaveTheFileAsItWas)
{
    struct Case {
        const char* name;
        std::function<void()> plan;
    };
    const Case cases[] = {
        {"disk full after 5 bytes", [this] { files.writeBudget = 5; }},
        {"disk full at once", [this] { files.writeBudget = 0; }},
        {"data not synced", [this] { files.failSync = true; }},
        {"open refused", [this] { files.refuseOpen = true; }},
    };
    for (const bool existing : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (existing ? ", existing file" : ", new file"));
            std::filesystem::remove(path);
            if (existing)
                WriteBytes(path, "old\r\n");
            byteOrderMark = true;
            c.plan();
            EXPECT_FALSE(write({"line one", "line two"}));
            if (existing)
                EXPECT_EQ(ReadBytes(path), "old\r\n");
            else
                EXPECT_FALSE(std::filesystem::exists(path));
            EXPECT_TRUE(byteOrderMark);

            files.clearFaults();
            ASSERT_TRUE(write({"line one", "line two"}));
            EXPECT_EQ(ReadBytes(path), (existing ? "old\r\n" : std::string(Utf8ByteOrderMark)) +
                                           CrLfLines({"line one", "line two"}));
        }
    }
}

// A part that got in and cannot be cut back (an append-only file on a full disk)
// fails the write like any other error: the lines stay pending, and the next
// write puts them on a line of their own rather than gluing them to the part.
TEST_F(ResultFile, FragmentThatCannotBeCutBackIsNotContinued)
{
    WriteBytes(path, "old\r\n");
    files.writeBudget = 10;
    files.failTruncate = true;
    EXPECT_FALSE(write({"QTX;12/14/26;08:41:39;1"}));
    EXPECT_EQ(ReadBytes(path), "old\r\nQTX;12/14/");

    files.clearFaults();
    ASSERT_TRUE(write({"QTX;12/14/26;08:41:39;1"}));
    EXPECT_EQ(ReadBytes(path), "old\r\nQTX;12/14/\r\nQTX;12/14/26;08:41:39;1\r\n");
}

// Lines are held back while another program holds the file: with a lock of either
// kind, or with the lock file an office suite keeps beside a document it has open.
TEST_F(ResultFile, FileHeldByAnotherProgramIsNotWritten)
{
    const struct {
        const char* name;
        std::function<std::shared_ptr<void>()> hold;
    } holders[] = {
        {"flock", [this] { return std::make_shared<fakes::ForeignLock>(path, fakes::ForeignLock::Flock); }},
        {"lockf record lock",
         [this] { return std::make_shared<fakes::ForeignLock>(path, fakes::ForeignLock::RecordLock); }},
#ifndef _WIN32
        // Windows needs no lock file: the suite's own hold refuses the opening.
        {"office lock file",
         [this] {
             const std::string lockFile = folder.file(".~lock.results.csv#");
             WriteBytes(lockFile, ",operator,desk,14.12.2026 08:41,operator;");
             return std::shared_ptr<void>(nullptr, [lockFile](void*) { std::filesystem::remove(lockFile); });
         }},
#endif
    };
    for (const auto& holder : holders) {
        SCOPED_TRACE(holder.name);
        WriteBytes(path, "old\r\n");
        {
            const std::shared_ptr<void> held = holder.hold();
            EXPECT_FALSE(write({"new"}));
            EXPECT_EQ(ReadBytes(path), "old\r\n");
        }
        ASSERT_TRUE(write({"new"}));
        EXPECT_EQ(ReadBytes(path), "old\r\nnew\r\n");
    }

    // Another document's lock file, or one in another folder, holds nothing back.
    WriteBytes(folder.file(".~lock.other.csv#"), "");
    WriteBytes(folder.file(".~lock.results.csv"), "");
    ASSERT_TRUE(write({"more"}));
}

TEST_F(ResultFile, UnreachablePlacesFail)
{
    EXPECT_FALSE(writer.write(folder.file("no-such-folder/results.csv"), {"a"}, byteOrderMark));
    EXPECT_FALSE(writer.write(folder.file(""), {"a"}, byteOrderMark)); // the folder itself
    EXPECT_FALSE(writer.write("", {"a"}, byteOrderMark));

    WriteBytes(path, "old\r\n");
    files.refuseOpen = !fakes::SetReadOnly(path, true);
    EXPECT_FALSE(write({"a"}));
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    fakes::SetReadOnly(path, false);

    // A device takes the bytes but could never give them back after a failure.
    EXPECT_FALSE(writer.write(NullDevice, {"a"}, byteOrderMark));
}

// Each failure says why, so that a front end can tell the operator what to do;
// a write that succeeds clears it.
TEST_F(ResultFile, AFailedWriteTellsWhy)
{
    using qtx::ResultFileFailure;
    const struct {
        const char* name;
        std::function<std::shared_ptr<void>()> plan;
        ResultFileFailure failure;
        // Only where an office suite's lock file counts as holding the file.
        bool officeLockFileOnly = false;
    } cases[] = {
        // Windows refuses the opening itself of a file another program holds.
        {"another program's lock",
         [this] { return std::make_shared<fakes::ForeignLock>(path, fakes::ForeignLock::Flock); },
         qtx::PathSeparators().size() > 1 ? ResultFileFailure::CannotOpen
                                          : ResultFileFailure::HeldByOtherProgram},
        {"office lock file",
         [this] {
             const std::string lockFile = folder.file(".~lock.results.csv#");
             WriteBytes(lockFile, "");
             return std::shared_ptr<void>(nullptr, [lockFile](void*) { std::filesystem::remove(lockFile); });
         },
         ResultFileFailure::HeldByOtherProgram, true},
        {"missing folder",
         [this] {
             path = folder.file("no-such-folder/results.csv");
             return nullptr;
         },
         ResultFileFailure::CannotOpen},
        {"open refused",
         [this] {
             files.refuseOpen = true;
             return nullptr;
         },
         ResultFileFailure::CannotOpen},
        {"disk full",
         [this] {
             files.writeBudget = 3;
             return nullptr;
         },
         ResultFileFailure::CannotWrite},
    };
    for (const auto& c : cases) {
        if (c.officeLockFileOnly && !qtx::OfficeLockFileTellsHeld())
            continue;
        SCOPED_TRACE(c.name);
        path = folder.file("results.csv");
        WriteBytes(path, "old\r\n");
        {
            const std::shared_ptr<void> held = c.plan();
            EXPECT_FALSE(write({"new"}));
            EXPECT_EQ(writer.lastFailure(), c.failure);
        }
        files.refuseOpen = false;
        files.writeBudget = -1;
        path = folder.file("results.csv");
        ASSERT_TRUE(write({"new"}));
        EXPECT_EQ(writer.lastFailure(), ResultFileFailure::None);
    }
}

TEST_F(ResultFile, NamesBeyondAsciiAreReached)
{
    // Windows reaches such names only through its UTF-16 functions.
    const std::string folderName = "L\xC3\xA4ufe \xE6\x97\xA5\xE6\x9C\xAC";
    const std::string fileName = "Ergebnis \xC3\xB8.csv";
    std::filesystem::create_directory(fakes::PathOf(folder.file(folderName)));
    path = folder.file(folderName + "/" + fileName);
    ASSERT_TRUE(write({"a"}));
    ASSERT_TRUE(write({"b"}));
    EXPECT_EQ(ReadBytes(path), std::string(Utf8ByteOrderMark) + "a\r\nb\r\n");
    // The name itself, not a look-alike in some code page.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fakes::PathOf(folder.file(folderName)))) {
        const std::u8string name = entry.path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    EXPECT_EQ(names, std::vector<std::string>{fileName});
}

TEST_F(ResultFile, NamesPastTheOldPathLimitAreReached)
{
    // Windows' plain file functions stop at 260 characters; events keep their
    // results in deep folders on network shares.
    std::string nested;
    for (int level = 0; level < 6; ++level)
        nested += "event folder with a long descriptive name " + std::to_string(level) + "/";
    std::filesystem::create_directories(fakes::PathOf(folder.file(nested)));
    path = folder.file(nested + "results of the whole day.csv");
    ASSERT_GT(path.size(), 300u);
    ASSERT_TRUE(write({"a"}));
    ASSERT_TRUE(write({"b"}));
    EXPECT_EQ(ReadBytes(path), std::string(Utf8ByteOrderMark) + "a\r\nb\r\n");
}
