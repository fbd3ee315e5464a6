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
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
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
                               "/tmp/qtx-basic-" + std::to_string(::getuid()) + "/qtx-basic-0"},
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

// Without $XDG_RUNTIME_DIR the place is in the shared /tmp. Whatever another
// user lays there, this user's window opens, and nothing is written through a
// link. A program name of the test's own keeps it from the places of real runs.
TEST(SessionCopyInSharedTmp, NoOtherUserKeepsTheWindowShutOrLeadsItThroughALink)
{
    setSession("", ":7");
    const std::string program = "qtx-session-test-" + std::to_string(::getpid());
    const std::string folder = "/tmp/" + program + '-' + std::to_string(::getuid());
    const std::string lock = folder + '/' + program + "-7.lock";
    const std::string target = "/tmp/" + program + "-target";
    const auto own = [&](mode_t mode) {
        return ::mkdir(folder.c_str(), 0700) == 0 && ::chmod(folder.c_str(), mode) == 0;
    };
    const auto withLock = [&](bool hard) {
        ::close(::open(target.c_str(), O_WRONLY | O_CREAT, 0600));
        return own(0700) &&
               (hard ? ::link(target.c_str(), lock.c_str()) : ::symlink(target.c_str(), lock.c_str())) == 0;
    };
    const struct {
        const char* name;
        std::function<bool()> lay;
    } cases[] = {
        {"the folder is another user's",
         [&] { return own(0700) && ::chown(folder.c_str(), ::getuid() + 1, -1) == 0; }},
        {"others may write in the folder", [&] { return own(01777); }},
        {"the lock is a link",
         [&] {
             ::unlink(target.c_str());
             return own(0700) && ::symlink(target.c_str(), lock.c_str()) == 0;
         }},
        {"the lock is a hard link", [&] { return withLock(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.lay()) {
            // Only root gives a folder to another user.
            ::unlink(lock.c_str());
            ::rmdir(folder.c_str());
            continue;
        }
        {
            const qtx::SessionCopy first(QString::fromStdString(program));
            const qtx::SessionCopy second(QString::fromStdString(program));
            EXPECT_TRUE(first.isFirst());
            EXPECT_TRUE(second.isFirst());
        }
        struct stat status {};
        const bool targetThere = ::stat(target.c_str(), &status) == 0;
        EXPECT_TRUE(!targetThere || status.st_size == 0);
        if (std::string(c.name) == "the lock is a link") {
            EXPECT_FALSE(targetThere);
        }
        ::unlink(lock.c_str());
        ::unlink((folder + '/' + program + "-7.socket").c_str());
        ::unlink(target.c_str());
        ASSERT_EQ(::rmdir(folder.c_str()), 0);
    }
    // Its own place works as ever: one first copy.
    {
        const qtx::SessionCopy first(QString::fromStdString(program));
        const qtx::SessionCopy second(QString::fromStdString(program));
        EXPECT_TRUE(first.isFirst());
        EXPECT_FALSE(second.isFirst());
        struct stat status {};
        ASSERT_EQ(::lstat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u);
    }
    ::unlink(lock.c_str());
    ::unlink((folder + '/' + program + "-7.socket").c_str());
    ::rmdir(folder.c_str());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
