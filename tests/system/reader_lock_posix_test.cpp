#include "../service/permanent_reader_fakes.h"

#include "system/reader_lock.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

} // namespace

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
