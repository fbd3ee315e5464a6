// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "../service/permanent_reader_fakes.h"

#include "row_name.h"

#include "system/reader_lock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Points the machine's reader lock at a file of the test's own.
struct OwnReaderLock {
    fakes::TempFolder folder;
    std::string path = folder.file("reader.lock");
    OwnReaderLock() { ::setenv("QTX_READER_LOCK", path.c_str(), 1); }
    ~OwnReaderLock() { ::unsetenv("QTX_READER_LOCK"); }
};

mode_t modeOf(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

void makeFile(const std::string& path, mode_t mode)
{
    std::ofstream(path) << "kept";
    ::chmod(path.c_str(), mode);
}

// What another user may have laid at the lock's path before the program starts;
// a link points at target, a file of this test's.
struct LaidAtThePath {
    const char* name;
    void (*lay)(const std::string& path, const std::string& target);
    const char* reason;
};

class ReaderLockPath : public ::testing::TestWithParam<LaidAtThePath> {};

} // namespace

// Run as root, too: the link is not followed, its target's mode and existence stay
// as they were, and the lock says why it cannot be used instead of going quiet.
TEST_P(ReaderLockPath, IsNeverFollowedAndIsReported)
{
    const OwnReaderLock own;
    const std::string target = own.folder.file("victim");
    const bool targetMade = std::string(GetParam().name) != "DanglingLink";
    if (targetMade)
        makeFile(target, 0600);
    GetParam().lay(own.path, target);

    const auto lock = qtx::MakeMachineReaderLock();
    const std::string reason = lock->unusableReason();
    EXPECT_NE(reason.find(GetParam().reason), std::string::npos) << reason;
    EXPECT_NE(reason.find(own.path), std::string::npos) << reason;
    EXPECT_TRUE(lock->tryLock()) << "the reader still works alone";
    lock->unlock();
    if (targetMade)
        EXPECT_EQ(modeOf(target), 0600u);
    else
        EXPECT_NE(::access(target.c_str(), F_OK), 0) << "the link's target was created";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReaderLockPath,
    ::testing::Values(
        LaidAtThePath{"LinkToAFile",
                      [](const std::string& path, const std::string& target) {
                          ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
                      },
                      "symbolic link"},
        LaidAtThePath{"DanglingLink",
                      [](const std::string& path, const std::string& target) {
                          ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
                      },
                      "symbolic link"},
        LaidAtThePath{"Fifo",
                      [](const std::string& path, const std::string&) { ::mkfifo(path.c_str(), 0666); },
                      "not a regular file"},
        LaidAtThePath{"Folder",
                      [](const std::string& path, const std::string&) { ::mkdir(path.c_str(), 0777); },
                      "Is a directory"},
        LaidAtThePath{"InAMissingFolder",
                      [](const std::string& path, const std::string&) {
                          ::setenv("QTX_READER_LOCK", (path + "/x").c_str(), 1);
                      },
                      "No such file"}),
    RowName{});

// A lock file that exists (made by the package, the service or another user) is
// used as it is: its mode is not this program's to change.
TEST(ReaderLockPosix, AnExistingLockFileKeepsItsMode)
{
    const OwnReaderLock own;
    makeFile(own.path, 0640);
    const auto first = qtx::MakeMachineReaderLock();
    const auto second = qtx::MakeMachineReaderLock();
    EXPECT_EQ(first->unusableReason(), "");
    EXPECT_EQ(modeOf(own.path), 0640u);
    ASSERT_TRUE(first->tryLock());
    EXPECT_FALSE(second->tryLock());
    first->unlock();
}

TEST(ReaderLockPosix, OneHolderAtATimeAcrossOpenings)
{
    const OwnReaderLock own;
    EXPECT_EQ(qtx::ReaderLockName(), own.path);
    const auto first = qtx::MakeMachineReaderLock();
    const auto second = qtx::MakeMachineReaderLock();
    ASSERT_TRUE(first->tryLock());
    EXPECT_FALSE(second->tryLock());
    first->unlock();
    EXPECT_TRUE(second->tryLock());
    EXPECT_FALSE(first->tryLock());
    second->unlock();
}

// The service user and a desktop user both open it, whatever umask made it.
TEST(ReaderLockPosix, TheLockFileIsWritableForEveryUser)
{
    const OwnReaderLock own;
    const mode_t before = ::umask(077);
    const auto lock = qtx::MakeMachineReaderLock();
    ::umask(before);
    struct stat status {};
    ASSERT_EQ(::stat(own.path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0666u);
}

TEST(ReaderLockPosix, AHolderThatDiesLetsTheLockGo)
{
    const OwnReaderLock own;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto lock = qtx::MakeMachineReaderLock();
        std::_Exit(lock->tryLock() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto lock = qtx::MakeMachineReaderLock();
    EXPECT_TRUE(lock->tryLock());
    lock->unlock();
}

// A program kept from the reader can say who keeps it: the process that holds the
// lock, and its name.
TEST(ReaderLockPosix, NamesTheProcessThatHoldsIt)
{
    const OwnReaderLock own;
    const auto held = qtx::MakeMachineReaderLock();
    const auto waiting = qtx::MakeMachineReaderLock();
    EXPECT_FALSE(waiting->holder()) << "nobody holds it yet";
    ASSERT_TRUE(held->tryLock());
    ASSERT_FALSE(waiting->tryLock());
    const std::optional<qtx::LockHolder> holder = waiting->holder();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->processId, ::getpid());
    std::string name;
    std::getline(std::ifstream("/proc/self/comm"), name);
    EXPECT_EQ(holder->name, name);
    held->unlock();
}
