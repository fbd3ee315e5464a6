// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "../service/permanent_reader_fakes.h"

#include "system/permanent_reading_owner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The reader lock, and so the owner's lock and description, in the test's own folder.
struct OwnFolder {
    fakes::TempFolder folder;
    OwnFolder() { ::setenv("QTX_READER_LOCK", folder.file("reader.lock").c_str(), 1); }
    ~OwnFolder() { ::unsetenv("QTX_READER_LOCK"); }
    std::string lock() const { return folder.file("reader-permanent/owner.lock"); }
    std::string description() const
    {
        return folder.file("reader-permanent/" + std::to_string(::geteuid()) + ".owner");
    }
};

std::string contentOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

mode_t modeOf(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

const qtx::OwnerDescription Window = qtx::ThisProcessAs(qtx::OwnerProgram::Window, "/data/results.csv");

} // namespace

TEST(PermanentReadingOwnerPosix, OneOwnerAtATimeAndTheOthersSeeIt)
{
    const OwnFolder own;
    EXPECT_FALSE(qtx::RunningPermanentReader());
    {
        qtx::PermanentReadingOwner first;
        const mode_t before = ::umask(077);
        ASSERT_TRUE(first.take(Window));
        ::umask(before);
        EXPECT_TRUE(first.holds());
        // Made by the program, the folder is this user's alone; every user who
        // reaches it opens the lock and reads the description, whatever the umask.
        EXPECT_EQ(modeOf(own.folder.file("reader-permanent")), 0700u);
        EXPECT_EQ(modeOf(own.lock()), 0644u);
        EXPECT_EQ(modeOf(own.description()), 0644u);

        qtx::PermanentReadingOwner second;
        EXPECT_FALSE(second.take(qtx::ThisProcessAs(qtx::OwnerProgram::CommandLine, "/other.csv")));
        EXPECT_FALSE(second.holds());
        const auto running = qtx::RunningPermanentReader();
        ASSERT_TRUE(running);
        EXPECT_EQ(running->program, qtx::OwnerProgram::Window);
        EXPECT_EQ(running->processId, ::getpid());
        EXPECT_EQ(running->resultFile, "/data/results.csv");
        EXPECT_EQ(running->user, Window.user);
        EXPECT_FALSE(running->user.empty());

        first.describe(qtx::ThisProcessAs(qtx::OwnerProgram::Window, "/data/later.csv"));
        EXPECT_EQ(qtx::RunningPermanentReader()->resultFile, "/data/later.csv");

        first.release();
        EXPECT_FALSE(qtx::RunningPermanentReader());
        EXPECT_EQ(contentOf(own.description()), "");
        EXPECT_TRUE(second.take(Window));
    }
    // Destroyed, the owner lets go.
    EXPECT_FALSE(qtx::RunningPermanentReader());
    qtx::PermanentReadingOwner third;
    EXPECT_TRUE(third.take(Window));
}

TEST(PermanentReadingOwnerPosix, AnOwnerKilledOwnsNothing)
{
    const OwnFolder own;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        qtx::PermanentReadingOwner owner;
        const char taken =
            owner.take(qtx::ThisProcessAs(qtx::OwnerProgram::Station, "/dead.csv")) ? 'y' : 'n';
        [[maybe_unused]] const ssize_t said = ::write(ready[1], &taken, 1);
        ::pause();
        std::_Exit(0);
    }
    ::close(ready[1]);
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(taken, 'y');
    const auto running = qtx::RunningPermanentReader();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->processId, child);
    EXPECT_EQ(running->program, qtx::OwnerProgram::Station);

    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Its description is still there; the lock is not.
    EXPECT_NE(contentOf(own.description()), "");
    EXPECT_FALSE(qtx::RunningPermanentReader());
    qtx::PermanentReadingOwner next;
    EXPECT_TRUE(next.take(Window));
    EXPECT_EQ(qtx::ParseDescription(contentOf(own.description())).processId, ::getpid());
}

// A link or a hard link planted at either path leads nowhere: its target
// stays as it was, and a lock that is one is not taken.
TEST(PermanentReadingOwnerPosix, ALinkAtThePathIsNotFollowed)
{
    const OwnFolder own;
    const std::string target = own.folder.file("target");
    std::ofstream(target) << "keep";
    ::chmod(target.c_str(), 0600);
    ASSERT_EQ(::mkdir(own.folder.file("reader-permanent").c_str(), 0700), 0);
    for (const bool hard : {false, true})
        for (const std::string& link : {own.lock(), own.description()}) {
            SCOPED_TRACE(link + (hard ? " (hard link)" : ""));
            ASSERT_EQ(hard ? ::link(target.c_str(), link.c_str()) : ::symlink(target.c_str(), link.c_str()),
                      0);
            qtx::PermanentReadingOwner owner;
            const bool taken = owner.take(Window);
            EXPECT_EQ(taken, link != own.lock());
            EXPECT_EQ(owner.unusableReason().empty(), taken);
            owner.release();
            EXPECT_EQ(contentOf(target), "keep");
            EXPECT_EQ(modeOf(target), 0600u);
            ::unlink(own.lock().c_str());
            ::unlink(own.description().c_str());
        }
}

// Another user's file under this user's name is not this user's description.
TEST(PermanentReadingOwnerPosix, ADescriptionNotOwnedByItsUserIsNotRead)
{
    const OwnFolder own;
    qtx::PermanentReadingOwner owner;
    ASSERT_TRUE(owner.take(Window));
    const std::string other =
        own.folder.file("reader-permanent/" + std::to_string(::geteuid() + 1) + ".owner");
    std::ofstream(other) << "program=station\nuser=mallory\npid=1\nfile=/etc/passwd\n";
    const auto running = qtx::RunningPermanentReader();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->resultFile, "/data/results.csv");
}

// A folder that others could write in or empty of this user's files, another
// user's, or a link in its place, is no place for the lock: nothing is taken,
// the reason is said, and nothing is left there.
TEST(PermanentReadingOwnerPosix, AnUnsafeFolderTakesNothingAndSaysWhy)
{
    const OwnFolder own;
    const std::string elsewhere = own.folder.file("elsewhere");
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
    const std::string folder = own.folder.file("reader-permanent");
    const auto link = [&] { return ::symlink(elsewhere.c_str(), folder.c_str()) == 0; };
    const auto withMode = [&](mode_t mode) {
        return [&, mode] { return ::mkdir(folder.c_str(), 0700) == 0 && ::chmod(folder.c_str(), mode) == 0; };
    };
    // Only root can give a folder to another user; as any other, the case is left out.
    const auto anotherUsers = [&] {
        return ::mkdir(folder.c_str(), 0700) == 0 && ::chown(folder.c_str(), ::geteuid() + 1, -1) == 0;
    };
    for (const auto& make : {std::function<bool()>(link), std::function<bool()>(withMode(0777)),
                             std::function<bool()>(withMode(01777)), std::function<bool()>(withMode(0770)),
                             std::function<bool()>(anotherUsers)}) {
        if (!make()) {
            ::rmdir(folder.c_str());
            continue;
        }
        qtx::PermanentReadingOwner owner;
        EXPECT_FALSE(owner.take(Window));
        EXPECT_FALSE(owner.unusableReason().empty());
        EXPECT_FALSE(qtx::RunningPermanentReader());
        EXPECT_EQ(::access((elsewhere + "/owner.lock").c_str(), F_OK), -1);
        EXPECT_EQ(::access((folder + "/owner.lock").c_str(), F_OK), -1);
        owner.release();
        ::unlink(folder.c_str());
        ::rmdir(folder.c_str());
    }
}
