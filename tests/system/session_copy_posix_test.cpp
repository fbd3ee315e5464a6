// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// One copy of the program a user and desktop session: which copy is first, and
// how a later one reaches it. Each test has a runtime folder of its own.
#include "row_name.h"

#include "system/session_copy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

void setVariable(const char* name, const std::string& value)
{
    if (value.empty())
        ::unsetenv(name);
    else
        ::setenv(name, value.c_str(), 1);
}

void setSession(const std::string& runtimeFolder, const std::string& display, const std::string& wayland = {})
{
    setVariable("XDG_RUNTIME_DIR", runtimeFolder);
    setVariable("DISPLAY", display);
    setVariable("WAYLAND_DISPLAY", wayland);
}

struct NameCase {
    std::string name;
    std::string runtimeFolder;
    std::string display;
    std::string wayland;
    std::string expected;
};

class NameOfTheSession : public ::testing::TestWithParam<NameCase> {};

} // namespace

TEST_P(NameOfTheSession, IsTheUsersAndTheDisplays)
{
    const NameCase& c = GetParam();
    setSession(c.runtimeFolder, c.display, c.wayland);
    EXPECT_EQ(qtx::SessionCopyName("qtx-basic").toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, NameOfTheSession,
    ::testing::Values(NameCase{"X11", "/run/user/1000", ":0", "", "/run/user/1000/qtx-basic-0"},
                      NameCase{"AnotherX11Display", "/run/user/1000", ":1.0", "",
                               "/run/user/1000/qtx-basic-1.0"},
                      NameCase{"WaylandBeforeX11", "/run/user/1000", ":0", "wayland-0",
                               "/run/user/1000/qtx-basic-wayland-0"},
                      NameCase{"SharedTmpTakesTheUser", "", ":0", "",
                               "/tmp/qtx-basic-" + std::to_string(::getuid()) + "-0"},
                      NameCase{"SlashesNeverLeaveTheFolder", "/run/user/1000", "/tmp/launch/org.x:0", "",
                               "/run/user/1000/qtx-basic-tmplaunchorg.x0"}),
    RowName());

class SessionCopyTest : public ::testing::Test {
protected:
    void SetUp() override { setSession(runtime.path().toStdString(), ":7"); }

    QTemporaryDir runtime;
};

TEST_F(SessionCopyTest, OnlyTheFirstCopyIsFirstWhileItLives)
{
    {
        qtx::SessionCopy first("qtx-basic");
        EXPECT_TRUE(first.isFirst());
        qtx::SessionCopy later("qtx-basic");
        EXPECT_FALSE(later.isFirst());
        // Another display is another session.
        setSession(runtime.path().toStdString(), ":8");
        EXPECT_TRUE(qtx::SessionCopy("qtx-basic").isFirst());
    }
    setSession(runtime.path().toStdString(), ":7");
    EXPECT_TRUE(qtx::SessionCopy("qtx-basic").isFirst()); // its socket file is left behind
}

// A runtime folder where no lock file can be made (one inherited after su): the
// program cannot tell, and opens its window rather than none.
TEST_F(SessionCopyTest, ACopyWithoutALockFileIsFirst)
{
    setSession(runtime.path().toStdString() + "/missing", ":7");
    EXPECT_TRUE(qtx::SessionCopy("qtx-basic").isFirst());
}

TEST_F(SessionCopyTest, LaterCopyAsksTheFirstToComeForward)
{
    qtx::SessionCopy first("qtx-basic");
    int asked = 0;
    QObject::connect(&first, &qtx::SessionCopy::forwardAsked, [&asked] { ++asked; });
    qtx::SessionCopy later("qtx-basic");
    ASSERT_FALSE(later.isFirst());
    EXPECT_TRUE(later.bringFirstForward());
    QElapsedTimer waited;
    waited.start();
    while (asked == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(asked, 1);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
