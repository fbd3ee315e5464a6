// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "../service/permanent_reader_fakes.h"
#include "row_name.h"

#include "service/result_file.h"
#include "system/code_page.h"
#include "system/environment.h"
#include "system/regional_date.h"
#include "system/wide_text.h"

#include <windows.h>

#include <memory>

using namespace qtx;
using fakes::ReadBytes;
using fakes::WriteBytes;

// Checks the Windows implementations of dates, code page, environment, results-file access and
// file names against the running system. Expected values are fixed table rows or come straight
// from a Win32 call made beside the tested one. The results-file tests share a fixture with a
// temporary folder: each seeds the file with raw bytes, writes or opens it through the fixture's
// access object, then compares bytes or the Win32 error. Where another program matters, a second
// handle from CreateFileW plays its part.
struct ShortDateCase {
    const char* name;
    const char* locale;
    const char* text;
};

class WindowsShortDate : public ::testing::TestWithParam<ShortDateCase> {};

TEST_P(WindowsShortDate, FollowsTheRegionalFormat)
{
    // std::tm counts years from 1900 and months from 0, so 125, 11 and 13 mean 13 December 2025, a
    // Saturday (6). A day above 12 cannot pass for a month, which makes a swapped order visible.
    std::tm day{};
    day.tm_year = 2025 - 1900;
    day.tm_mon = 11;
    day.tm_mday = 13;
    day.tm_wday = 6;
    EXPECT_EQ(RegionalShortDate(GetParam().locale).textOf(day), GetParam().text);
}

// The unknown name must yield the invariant month/day/year, the same text as the American row,
// rather than an empty string.
INSTANTIATE_TEST_SUITE_P(Locales, WindowsShortDate,
                         ::testing::Values(ShortDateCase{"German", "de-DE", "13.12.2025"},
                                           ShortDateCase{"American", "en-US", "12/13/2025"},
                                           ShortDateCase{"British", "en-GB", "13/12/2025"},
                                           ShortDateCase{"Japanese", "ja-JP", "2025/12/13"},
                                           ShortDateCase{"UnknownFallsBackToInvariant", "xx-NOPE",
                                                         "12/13/2025"}),
                         RowName());

TEST(WindowsShortDate, TodayIsTheUsersDate)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t text[128];
    // The returned length counts the terminating null, hence length - 1 below. Zero means failure,
    // and the assertion stops the test before that subtraction could go negative.
    const int length =
        GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, text, 128, nullptr);
    ASSERT_GT(length, 1);
    EXPECT_EQ(RegionalShortDate().today(), Utf8FromWide(std::wstring_view(text, length - 1)));
}

TEST(WindowsCodePage, IsTheAnsiCodePage)
{
    // Code page 65001 must be reported as "UTF-8"; any other gets its number, for example 1252
    // becomes "CP1252".
    const UINT page = GetACP();
    EXPECT_EQ(LocaleCodeset(), page == CP_UTF8 ? std::string("UTF-8") : "CP" + std::to_string(page));
}

TEST(WindowsEnvironment, VariablesAndTheTemporaryFolderAreUtf8)
{
    // Set through the wide call, so the value does not pass through the ANSI code page: U+00E4
    // must come back as the two bytes C3 A4.
    ASSERT_EQ(_wputenv(L"QTX_TEST_VARIABLE=L\u00E4ufe"), 0);
    EXPECT_EQ(EnvironmentVariable("QTX_TEST_VARIABLE"), "L\xC3\xA4ufe");
    ASSERT_EQ(_wputenv(L"QTX_TEST_VARIABLE="), 0); // removes it
    EXPECT_EQ(EnvironmentVariable("QTX_TEST_VARIABLE"), "");

    // The simulated desk's folder is this folder followed by its own name.
    const std::string folder = RuntimeFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '\\');
}

// Member order matters: path needs folder, and writer keeps working through *files. Destruction
// runs the other way, so the folder goes last.
class WindowsResultFile : public ::testing::Test {
protected:
    bool write(const std::vector<std::string>& lines) { return writer.write(path, lines, byteOrderMark); }

    fakes::TempFolder folder;
    std::string path = folder.file("results.csv");
    std::unique_ptr<FileAccess> files = MakeFileAccess();
    // A fixed code page keeps the result independent of the machine's own.
    ResultFileWriter writer{*files, [] { return std::string("CP1252"); }};
    // Although a mark is asked for, the tests expect none in the appended text, because their file
    // already has content.
    bool byteOrderMark = true;
};

struct HolderCase {
    const char* name;
    DWORD sharing; // what the holder lets others do
};

// WindowsResultFile already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WindowsFileHolder : public WindowsResultFile, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(WindowsFileHolder, KeepsTheLinesPendingUntilItLetsGo)
{
    // Whatever the holder shares, the file is opened without sharing, so any
    // other opening makes the write wait.
    WriteBytes(path, "old\r\n");
    const HANDLE holder = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, GetParam().sharing, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(write({"new"}));
    // Closed before the bytes are read back, since the holder that shares nothing would refuse
    // that reading too.
    CloseHandle(holder);
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    // The refused line is passed again by the caller and must appear once: a failed write neither
    // changes the file nor remembers its lines.
    ASSERT_TRUE(write({"new"}));
    EXPECT_EQ(ReadBytes(path), "old\r\nnew\r\n");
}

// SharesEverything is the telling row: that holder permits any access, so the refusal can come
// only from the writer's own demand for exclusive use.
INSTANTIATE_TEST_SUITE_P(
    Holders, WindowsFileHolder,
    ::testing::Values(HolderCase{"SharesNothing", 0}, HolderCase{"SharesReading", FILE_SHARE_READ},
                      HolderCase{"SharesEverything", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}),
    RowName());

// An office suite that has the file open is refused by its hold alone; its lock
// file, left behind after a crash, must not keep the lines out for good.
TEST_F(WindowsResultFile, OfficeLockFileHoldsNothingBack)
{
    WriteBytes(path, "old\r\n");
    WriteBytes(folder.file(".~lock.results.csv#"), ",operator,desk,14.12.2026 08:41,operator;");
    ASSERT_TRUE(write({"new"}));
    EXPECT_EQ(ReadBytes(path), "old\r\nnew\r\n");
}

TEST_F(WindowsResultFile, NoOtherProgramGetsInWhileLinesAreWritten)
{
    WriteBytes(path, "old\r\n");
    // The opened file stays in scope to the end of the test, which keeps its handle open during
    // the second opening.
    FileAccess::Opened file = files->open(path, OpenMode::AppendExisting);
    ASSERT_TRUE(file.file.valid());
    // Asks only to read and shares everything, so nothing but the first handle's sharing mode can
    // refuse it.
    const HANDLE other = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(other, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
}

TEST(WindowsFileName, NamesPastThePlainLimitGetTheExtendedPrefix)
{
    // The tail has 120 + 1 + 120 + 12 = 253 characters; with "C:\Events\" in front it is 263, past
    // MAX_PATH (260), while each folder name stays below the 255 allowed for one component.
    const std::string folder(120, 'f');
    const std::string longTail = folder + "\\" + folder + "\\results.csv";
    struct Case {
        std::string path;
        std::wstring name;
    };
    const Case cases[] = {
        // Short names stay as they are, relative or not.
        {"C:\\Events\\results.csv", L"C:\\Events\\results.csv"},
        {"results.csv", L"results.csv"},
        // Long ones are made full and clean, since the prefix turns that off.
        {"C:/Events/" + longTail, WideFromUtf8("\\\\?\\C:\\Events\\" + longTail)},
        {"C:\\Events\\old\\..\\" + longTail, WideFromUtf8("\\\\?\\C:\\Events\\" + longTail)},
        {"\\\\server\\share\\" + longTail, WideFromUtf8("\\\\?\\UNC\\server\\share\\" + longTail)},
        // Already extended: left alone.
        {"\\\\?\\C:\\" + longTail, WideFromUtf8("\\\\?\\C:\\" + longTail)},
        // Not UTF-8: no name at all.
        {std::string("C:\\\xFF") + longTail, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileNameFromUtf8(c.path), c.name) << c.path.substr(0, 40);
}
