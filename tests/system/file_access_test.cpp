// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "../service/permanent_reader_fakes.h"

#include "system/file_access.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

using qtx::FileAccess;
using qtx::FileHandle;
using qtx::MakeFileAccess;

// Runs the system's file access against real files in a temporary folder. Tests open a path in one
// of several modes, get back a handle that owns the file, and pass that handle to the calls that
// lock, write, read, cut or remove it. Whether a file is held is found by opening it again through
// the same object, or, on POSIX, by letting a second process hold it.
class SystemFiles : public ::testing::Test {
protected:
    // Declared first, so it is destroyed last, after the file access.
    fakes::TempFolder folder;
    std::unique_ptr<FileAccess> files = MakeFileAccess();
};

// Every open file has one owner, so that it is closed once: a move leaves none
// behind, and the file stays open until its last owner lets go of it.
TEST_F(SystemFiles, AFileHasOneOwnerAndClosesWhenItLetsGo)
{
    EXPECT_FALSE(FileHandle().valid());
    const std::string path = folder.file("results.csv");
    FileHandle first = files->open(path, qtx::OpenMode::CreateNew).file;
    ASSERT_TRUE(first.valid());
    ASSERT_TRUE(files->lockExclusive(first));
    const std::intptr_t value = first.value();
    // True if a second open of the path fails or its lock is refused; either answer means the file
    // is still held. If the lock is granted, the second handle goes away as the lambda returns and
    // gives it up again.
    const auto heldElsewhere = [&] {
        const FileAccess::Opened other = files->open(path, qtx::OpenMode::AppendExisting);
        return !other.file.valid() || !files->lockExclusive(other.file);
    };

    FileHandle second(std::move(first));
    EXPECT_FALSE(first.valid());
    FileHandle third;
    third = std::move(second);
    EXPECT_FALSE(second.valid());
    // The same raw value shows that the open file itself was handed on, not opened anew, so the
    // lock came with it.
    EXPECT_EQ(third.value(), value);
    EXPECT_TRUE(heldElsewhere());

    // Assigning an empty handle makes the third one drop its file, which also frees the lock.
    third = FileHandle();
    EXPECT_FALSE(third.valid());
    EXPECT_FALSE(heldElsewhere());
}

TEST_F(SystemFiles, AnEntryOfAnyKindExists)
{
    fakes::WriteBytes(folder.file("results.csv"), "a\r\n");
    std::filesystem::create_directory(fakes::PathOf(folder.file("runs")));
    const struct {
        const char* name;
        std::string path;
        bool exists;
    } cases[] = {
        {"file", folder.file("results.csv"), true},
        {"folder", folder.file("runs"), true},
        {"missing", folder.file(".~lock.results.csv#"), false},
        {"no name", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files->exists(c.path), c.exists);
    }
}

// The result file's writer creates only where nothing is, and takes back a file
// it made while it still holds it.
TEST_F(SystemFiles, ACreatedFileIsNewAndCanBeTakenBackWhileOpen)
{
    const std::string path = folder.file("results.csv");
    FileHandle file = files->open(path, qtx::OpenMode::CreateNew).file;
    ASSERT_TRUE(file.valid());
    EXPECT_FALSE(files->open(path, qtx::OpenMode::CreateNew).file.valid()); // never over an existing file
    ASSERT_EQ(files->write(file, "a\r\n", 3), 3);

    EXPECT_TRUE(files->remove(file, path));
    // The name is looked up only after closing, since Windows may keep a removed file's name until
    // its last handle is closed.
    file.close();
    EXPECT_FALSE(std::filesystem::exists(fakes::PathOf(path)));
}

// Only a missing file may be created in the name's place.
TEST_F(SystemFiles, OpeningTellsAMissingFileFromOneThatCannotBeOpened)
{
    std::filesystem::create_directory(fakes::PathOf(folder.file("runs")));
    for (const auto mode : {qtx::OpenMode::AppendExisting, qtx::OpenMode::ReadExisting}) {
        SCOPED_TRACE(mode == qtx::OpenMode::ReadExisting ? "to read" : "to append");
        FileAccess::Opened missing = files->open(folder.file("results.csv"), mode);
        EXPECT_FALSE(missing.file.valid());
        EXPECT_TRUE(missing.missing);

        FileAccess::Opened aFolder = files->open(folder.file("runs"), mode);
        EXPECT_FALSE(aFolder.file.valid());
        EXPECT_FALSE(aFolder.missing);
    }
}

// A file opened to look at it is read, never written, and can be looked at while
// another program holds it as a spreadsheet does.
TEST_F(SystemFiles, AFileOpenedToLookAtIsOnlyRead)
{
    const std::string path = folder.file("results.csv");
    fakes::WriteBytes(path, "a\r\n");
    const fakes::ForeignLock lock(path);
    const FileHandle file = files->open(path, qtx::OpenMode::ReadExisting).file;
    ASSERT_TRUE(file.valid());
    EXPECT_EQ(files->readAll(file), "a\r\n");
    EXPECT_LT(files->write(file, "b\r\n", 3), 0);
    EXPECT_EQ(fakes::ReadBytes(path), "a\r\n");
}

TEST_F(SystemFiles, AHeldFileIsNobodyElsesUntilLetGo)
{
    const auto held = [this](const std::string& path, qtx::OpenMode mode) {
        return files->open(path, mode).file;
    };
    const std::string path = folder.file("journal-1.qtxj");
    FileHandle mine = held(path, qtx::OpenMode::CreateHeld);
    ASSERT_TRUE(mine.valid());
    EXPECT_FALSE(held(path, qtx::OpenMode::CreateHeld).valid()) << "made twice";
    EXPECT_FALSE(held(path, qtx::OpenMode::HoldExisting).valid()) << "taken while held";
    EXPECT_FALSE(held(path, qtx::OpenMode::HoldExistingToRead).valid()) << "taken to read while held";
    EXPECT_FALSE(held(folder.file("missing.qtxj"), qtx::OpenMode::HoldExisting).valid());
    // A folder that went away is made again.
    const std::string inNewFolder = folder.file("made/journal-2.qtxj");
    FileHandle made = held(inNewFolder, qtx::OpenMode::CreateHeld);
    ASSERT_TRUE(made.valid());
    files->remove(made, inNewFolder);
    made.close();
    std::filesystem::remove(fakes::PathOf(folder.file("made")));

    ASSERT_TRUE(files->append(mine, "first "));
    ASSERT_TRUE(files->append(mine, "second"));
    EXPECT_EQ(files->readAll(mine), "first second");
    ASSERT_TRUE(files->cutBack(mine, 5));
    ASSERT_TRUE(files->append(mine, "!"));
    EXPECT_EQ(files->readAll(mine), "first!");
    // A piece read from its place leaves the next append at the end.
    EXPECT_EQ(files->readAt(mine, 2, 3), "rst");
    EXPECT_EQ(files->readAt(mine, 4, 100), "t!");
    EXPECT_EQ(files->readAt(mine, 9, 4), "");
    ASSERT_TRUE(files->append(mine, "?"));
    EXPECT_EQ(files->readAll(mine), "first!?");
    ASSERT_TRUE(files->cutBack(mine, 6));
    EXPECT_EQ(files->list(folder.path(), ".qtxj"), std::vector<std::string>{path});
    EXPECT_TRUE(files->list(folder.path(), ".csv").empty());

    mine.close();
    // Held only to be read, as a journal in a read-only folder, it is nobody else's either.
    FileHandle reading = held(path, qtx::OpenMode::HoldExistingToRead);
    ASSERT_TRUE(reading.valid());
    EXPECT_EQ(files->readAll(reading), "first!");
    EXPECT_FALSE(held(path, qtx::OpenMode::HoldExisting).valid()) << "taken while held to read";
    reading.close();
    FileHandle found = held(path, qtx::OpenMode::HoldExisting);
    ASSERT_TRUE(found.valid());
    EXPECT_EQ(files->readAll(found), "first!");
    files->remove(found, path);
    found.close();
    EXPECT_FALSE(std::filesystem::exists(fakes::PathOf(path)));
    EXPECT_TRUE(std::filesystem::is_empty(fakes::PathOf(folder.path())));
}

#ifndef _WIN32
// A copy killed with no chance to clean up lets go of its file all the same.
TEST_F(SystemFiles, AKilledHolderLetsGo)
{
    const std::string path = folder.file("journal-2.qtxj");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const FileHandle file = files->open(path, qtx::OpenMode::CreateHeld).file;
        const char ok = file.valid() ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char ok = '0';
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(ok, '1');
    EXPECT_FALSE(files->open(path, qtx::OpenMode::HoldExisting).file.valid())
        << "taken while its holder lives";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    FileHandle found = files->open(path, qtx::OpenMode::HoldExisting).file;
    EXPECT_TRUE(found.valid());
    if (found.valid())
        files->remove(found, path);
}
#endif
