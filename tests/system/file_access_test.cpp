// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "../service/permanent_reader_fakes.h"

#include "system/file_access.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

using qtx::FileAccess;
using qtx::FileHandle;
using qtx::MakeFileAccess;

class SystemFiles : public ::testing::Test {
protected:
    fakes::TempFolder folder;
    std::unique_ptr<FileAccess> files = MakeFileAccess();
};

// Every open file has one owner, so that it is closed once: a move leaves none
// behind, and the file stays open until its last owner lets go of it.
TEST_F(SystemFiles, AFileHasOneOwnerAndClosesWhenItLetsGo)
{
    EXPECT_FALSE(FileHandle().valid());
    const std::string path = folder.file("results.csv");
    FileHandle first = files->create(path);
    ASSERT_TRUE(first.valid());
    ASSERT_TRUE(files->lockExclusive(first));
    const std::intptr_t value = first.value();
    const auto heldElsewhere = [&] {
        const FileAccess::Opened other = files->openExisting(path);
        return !other.file.valid() || !files->lockExclusive(other.file);
    };

    FileHandle second(std::move(first));
    EXPECT_FALSE(first.valid());
    FileHandle third;
    third = std::move(second);
    EXPECT_FALSE(second.valid());
    EXPECT_EQ(third.value(), value);
    EXPECT_TRUE(heldElsewhere());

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
    FileHandle file = files->create(path);
    ASSERT_TRUE(file.valid());
    EXPECT_FALSE(files->create(path).valid()); // never over an existing file
    ASSERT_EQ(files->write(file, "a\r\n", 3), 3);

    EXPECT_TRUE(files->removeCreated(file, path));
    files->close(std::move(file));
    EXPECT_FALSE(std::filesystem::exists(fakes::PathOf(path)));
}

// Only a missing file may be created in the name's place.
TEST_F(SystemFiles, OpeningTellsAMissingFileFromOneThatCannotBeOpened)
{
    FileAccess::Opened missing = files->openExisting(folder.file("results.csv"));
    EXPECT_FALSE(missing.file.valid());
    EXPECT_TRUE(missing.missing);

    std::filesystem::create_directory(fakes::PathOf(folder.file("runs")));
    FileAccess::Opened aFolder = files->openExisting(folder.file("runs"));
    EXPECT_FALSE(aFolder.file.valid());
    EXPECT_FALSE(aFolder.missing);
}
