// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// What the operator reads about the reader: each status in its own words, and
// for a reader that cannot be opened the remedy of its cause. Both causes are
// checked whichever system builds the test, so that neither advice goes unread.
#include "row_name.h"

#include "frontend/reader_texts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <string>
#include <vector>

using namespace qtx;

namespace {

struct AdviceCase {
    std::string name;
    CannotOpenCause cause;
    std::vector<QString> says;
    std::vector<QString> neverSays;
};

void PrintTo(const AdviceCase& c, std::ostream* out)
{
    *out << c.name;
}

const AdviceCase adviceCases[] = {
    {"AccessRuleNamesTheRuleFileAndANewLogIn",
     CannotOpenCause::AccessRule,
     {"70-qtx-reader.rules", "log out and in again", "plug the reader in again"},
     {"another program"}},
    // Two copies of this program share the reader, so a second copy is never the cause.
    {"OtherProgramAsksToCloseItNamesUnpluggingAndNoRule",
     CannotOpenCause::OtherProgram,
     {"another program", "for itself alone", "unplugged", "Close that program", "plug the reader in again"},
     {"70-qtx-reader.rules", "log out", "copy"}},
};

class CannotOpenAdviceText : public ::testing::TestWithParam<AdviceCase> {};

} // namespace

TEST_P(CannotOpenAdviceText, TellsTheRemedyOfItsCause)
{
    const QString advice = CannotOpenAdvice(GetParam().cause);
    for (const QString& part : GetParam().says)
        EXPECT_TRUE(advice.contains(part)) << advice.toStdString() << "\nlacks: " << part.toStdString();
    for (const QString& part : GetParam().neverSays)
        EXPECT_FALSE(advice.contains(part)) << advice.toStdString() << "\nhas: " << part.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Causes, CannotOpenAdviceText, ::testing::ValuesIn(adviceCases), RowName());

// The line stays blank until the first look at the reader, and the three
// findings never read alike.
TEST(ReaderStatusText, BlankWhileUnknownAndEachFindingItsOwn)
{
    EXPECT_TRUE(ReaderStatusText(ReaderStatus::Unknown).isEmpty());
    QSet<QString> texts;
    for (ReaderStatus status : {ReaderStatus::Ready, ReaderStatus::NotFound, ReaderStatus::CannotOpen}) {
        const QString text = ReaderStatusText(status);
        EXPECT_FALSE(text.isEmpty());
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), 3);
}

// A section of the user guide that an advice names is there under that name: the
// operator who follows the advice finds it.
TEST_P(CannotOpenAdviceText, NamesOnlySectionsTheUserGuideHas)
{
#ifdef _WIN32
    GTEST_SKIP() << "the sources' path is the build machine's; the Linux build checks the guide";
#endif
    QFile guide(QStringLiteral(QTX_SOURCE_DIR "/docs/user-guide.md"));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QString headings = QString::fromUtf8(guide.readAll());
    const QRegularExpression named(QStringLiteral("section \"([^\"]+)\""));
    for (const QRegularExpressionMatch& section : named.globalMatch(CannotOpenAdvice(GetParam().cause)))
        EXPECT_TRUE(headings.contains(QStringLiteral("\n## ") + section.captured(1) + u'\n'))
            << section.captured(1).toStdString();
}
