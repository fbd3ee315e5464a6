// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// What the operator reads about the program that reads cards permanently.
#include "row_name.h"

#include "frontend/permanent_owner_texts.h"

#include <gtest/gtest.h>

#include <string>

using namespace qtx;

namespace {

// Compares the sentences built from an OwnerDescription with literal texts. Each row carries two
// phrases for one owner: running, which leaves out the process number and also goes into the
// status line, and refused, which includes it and goes into the answer to a second permanent
// reader. The text for a click that was not carried out takes an optional owner and has a test of
// its own.
struct OwnerCase {
    std::string name;
    OwnerDescription owner;
    QString running;
    QString refused;
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// OwnerCase; failures then show the row's name.
void PrintTo(const OwnerCase& c, std::ostream* out)
{
    *out << c.name;
}

class PermanentOwnerTexts : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(PermanentOwnerTexts, NameTheRunningReader)
{
    EXPECT_EQ(RunningPermanentReaderText(GetParam().owner), GetParam().running);
    EXPECT_EQ(PermanentReaderLineText(GetParam().owner), "Permanent reader: " + GetParam().running + '.');
    EXPECT_EQ(SecondPermanentReaderText(GetParam().owner),
              "A permanent reader already runs: " + GetParam().refused +
                  ". A second one does not start, so that no card is read twice.");
}

// An empty result path drops the "into" part, and a default OwnerDescription drops user and
// process too, which makes both phrases equal.
INSTANTIATE_TEST_SUITE_P(
    Cases, PermanentOwnerTexts,
    ::testing::Values(
        OwnerCase{
            "Station",
            {OwnerProgram::Station, "qtx-basic", 812, "/var/lib/qtx-basic/results.csv"},
            "the station (user qtx-basic) reads cards into /var/lib/qtx-basic/results.csv",
            "the station (user qtx-basic, process 812) reads cards into /var/lib/qtx-basic/results.csv"},
        OwnerCase{"WindowWithoutFile",
                  {OwnerProgram::Window, "anna", 77, ""},
                  "the window of qtx-basic (user anna) reads cards permanently",
                  "the window of qtx-basic (user anna, process 77) reads cards permanently"},
        // An owner whose description could not be read.
        OwnerCase{"NothingKnown",
                  {},
                  "another program reads cards permanently",
                  "another program reads cards permanently"}),
    RowName());

TEST(ClickNotCarriedOut, NamesTheHolderWhenKnown)
{
    // Process 5 and a.csv are given but must not appear in the text.
    EXPECT_EQ(ClickNotCarriedOutText(OwnerDescription{OwnerProgram::CommandLine, "ben", 5, "a.csv"}),
              "qtx-basic-cli permanent (user ben) kept the reader busy; the click was not carried out");
    EXPECT_EQ(ClickNotCarriedOutText(std::nullopt),
              "another program kept the reader busy; the click was not carried out");
}

} // namespace
