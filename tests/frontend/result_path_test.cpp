// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// A result file as it is chosen: made absolute against the working folder of that
// moment, and refused when it can keep no lines.
#include "row_name.h"

#include "frontend/result_path.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <string>

using namespace qtx;

namespace {

struct PathCase {
    std::string name;
    QString named;    // relative to a fresh working folder
    QString accepted; // the path it becomes, relative to that folder; empty when refused
    QString refusal;  // part of the refusal
};

class ResultPath : public ::testing::TestWithParam<PathCase> {
protected:
    QTemporaryDir folder;
};

} // namespace

TEST_P(ResultPath, IsMadeAbsoluteOrRefused)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("data")));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const ResultPathChoice choice = ChooseResultPath(GetParam().named);
    QDir::setCurrent(before);
    if (GetParam().accepted.isEmpty()) {
        EXPECT_TRUE(choice.path.isEmpty()) << choice.path.toStdString();
        EXPECT_TRUE(choice.refusal.contains(GetParam().refusal)) << choice.refusal.toStdString();
    } else {
        EXPECT_EQ(choice.path, QDir::toNativeSeparators(QDir(folder.path()).filePath(GetParam().accepted)));
        EXPECT_TRUE(choice.refusal.isEmpty()) << choice.refusal.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResultPath,
    ::testing::Values(PathCase{"NewFileHere", "day1.csv", "day1.csv", {}},
                      PathCase{"NewFileInAFolder", "data/day1.csv", "data/day1.csv", {}},
                      PathCase{"UpAndDown", "data/../day1.csv", "day1.csv", {}},
                      PathCase{"InAFolderNotMadeYet", "later/day1.csv", "later/day1.csv", {}},
                      PathCase{"AFolder", "data", {}, "is a folder"},
                      PathCase{"ATrailingSeparator", "day1/", {}, "is a folder"},
#ifndef _WIN32
                      PathCase{"ADevice", "/dev/null", {}, "/dev/null is not a regular file"},
                      PathCase{"ANewFileInDev", "/dev/day1.csv", {}, "/dev/day1.csv lies in /dev, where"},
                      PathCase{
                          "AProcFile", "/proc/self/status", {}, "/proc/self/status lies in /proc, where"},
                      PathCase{"ASysFile", "/sys/day1.csv", {}, "/sys/day1.csv lies in /sys, where"},
#endif
                      PathCase{"TheWorkingFolder", ".", {}, "is a folder"}),
    RowName{});
