// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/permanent_reading_owner.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qtx::OwnerDescription;
using qtx::OwnerProgram;

// Checks the text form of an owner's description. Two tests write a description and parse it back;
// the parameterised one feeds raw text straight to the parser, as a damaged or foreign file could
// hold it. In its rows a program or process id that cannot be accepted falls back to the default,
// and control characters or broken bytes show as '?'.
TEST(OwnerDescriptionText, ReadsBackWhatWasWritten)
{
    const OwnerDescription written{OwnerProgram::Station, "qtx-basic", 4711,
                                   "/var/lib/qtx-basic/results; 1.csv"};
    const OwnerDescription read = qtx::ParseDescription(qtx::DescriptionText(written));
    EXPECT_EQ(read.program, OwnerProgram::Station);
    EXPECT_EQ(read.user, "qtx-basic");
    EXPECT_EQ(read.processId, 4711);
    EXPECT_EQ(read.resultFile, "/var/lib/qtx-basic/results; 1.csv");
}

// A file name with a line break cannot add a line of its own.
TEST(OwnerDescriptionText, AValueCannotAddALine)
{
    // Each line break becomes '?', so what follows it stays part of the file's value.
    const OwnerDescription written{OwnerProgram::Window, "anna", 12, "a.csv\nprogram=station\npid=1"};
    const OwnerDescription read = qtx::ParseDescription(qtx::DescriptionText(written));
    EXPECT_EQ(read.program, OwnerProgram::Window);
    EXPECT_EQ(read.processId, 12);
    EXPECT_EQ(read.resultFile, "a.csv?program=station?pid=1");
}

struct HostileCase {
    std::string name;
    std::string text;
    OwnerDescription expected;
};

// A euro sign takes three bytes in UTF-8, so a cut counted in bytes can fall inside a character.
std::string euros(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\xe2\x82\xac";
    return text;
}

class OwnerDescriptionHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(OwnerDescriptionHostile, ShowsOnlyWhatIsSafe)
{
    const OwnerDescription read = qtx::ParseDescription(GetParam().text);
    const OwnerDescription& expected = GetParam().expected;
    EXPECT_EQ(read.program, expected.program);
    EXPECT_EQ(read.user, expected.user);
    EXPECT_EQ(read.processId, expected.processId);
    EXPECT_EQ(read.resultFile, expected.resultFile);
}

// In the long file row, "ab" and 340 euros make 2 + 340 * 3 = 1022 bytes and one more would make
// 1025, so a limit between the two must step back to a whole character. In the C1 row the pair C2
// 9B is one character and gives one '?', while stray bytes give one each; its literal is split
// because \x9b would otherwise take in the digits 31. A carriage return stays in the value, so
// "window\r" names no known program.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnerDescriptionHostile,
    ::testing::Values(
        HostileCase{"Empty", "", {}}, HostileCase{"NoLineBreaks", "program=station user=x", {}},
        HostileCase{"UnknownProgram", "program=root shell\nuser=a\n", {OwnerProgram::Unknown, "a", 0, ""}},
        HostileCase{"TerminalEscapes",
                    "user=\x1b]0;owned\x07x\nfile=\x1b[2J/a\x7f.csv\n",
                    {OwnerProgram::Unknown, "?]0;owned?x", 0, "?[2J/a?.csv"}},
        HostileCase{"C1ControlsAndBrokenUtf8",
                    "user=\xc2\x9b"
                    "31m\xff\xfe\nfile=\xe2\x82\xac.csv\xe2\x82\n",
                    {OwnerProgram::Unknown, "?31m??", 0, "\xe2\x82\xac.csv??"}},
        HostileCase{"CarriageReturn", "program=window\r\nuser=a\rb\n", {OwnerProgram::Unknown, "a?b", 0, ""}},
        HostileCase{"ProcessIdNotANumber", "pid=-5\n", {}},
        HostileCase{"ProcessIdTooLong", "pid=123456789012345678901234567890\n", {}},
        HostileCase{"LongUserCut",
                    "user=" + std::string(5000, 'u') + "\n",
                    {OwnerProgram::Unknown, std::string(64, 'u'), 0, ""}},
        HostileCase{"LongFileCutOnACharacter",
                    "file=ab" + euros(600) + "\n",
                    {OwnerProgram::Unknown, "", 0, "ab" + euros(340)}},
        HostileCase{"TextPastTheLimitIgnored", std::string(4096, '#') + "\nuser=late\n", {}}),
    RowName());

} // namespace
