// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "../service/permanent_reader_fakes.h"

#include "system/held_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

using qtx::FileHandle;

// Checks files that one holder at a time may have, using real files in a temporary folder.
// Creating or taking a file yields a handle; the handle is needed to append, read or truncate, and
// is moved into close or remove when the holder is done. While it is held, a second create or take
// of the same path yields an invalid handle; after a close or the holder's death the file can be
// taken again.
TEST(HeldFiles, AHeldFileIsNobodyElsesUntilLetGo)
{
    fakes::TempFolder folder;
    const auto held = qtx::MakeHeldFiles();
    const std::string path = folder.file("journal-1.qtxj");
    FileHandle mine = held->createHeld(path);
    ASSERT_TRUE(mine.valid());
    EXPECT_FALSE(held->createHeld(path).valid()) << "made twice";
    EXPECT_FALSE(held->holdAbandoned(path).valid()) << "taken while held";
    EXPECT_FALSE(held->holdAbandoned(folder.file("missing.qtxj")).valid());
    // A folder that went away is made again.
    const std::string inNewFolder = folder.file("made/journal-2.qtxj");
    FileHandle made = held->createHeld(inNewFolder);
    ASSERT_TRUE(made.valid());
    // The handle goes along with the path, so no close follows. The folder must be empty for the
    // next line to delete it.
    held->remove(std::move(made), inNewFolder);
    std::filesystem::remove(fakes::PathOf(folder.file("made")));

    ASSERT_TRUE(held->append(mine, "first "));
    ASSERT_TRUE(held->append(mine, "second"));
    EXPECT_EQ(held->readAll(mine), "first second");
    // Cuts to 5 bytes, "first", so the append gives "first!" with nothing left of "second".
    ASSERT_TRUE(held->truncate(mine, 5));
    ASSERT_TRUE(held->append(mine, "!"));
    EXPECT_EQ(held->readAll(mine), "first!");
    EXPECT_EQ(held->list(folder.path(), ".qtxj"), std::vector<std::string>{path});
    EXPECT_TRUE(held->list(folder.path(), ".csv").empty());

    held->close(std::move(mine));
    FileHandle found = held->holdAbandoned(path);
    ASSERT_TRUE(found.valid());
    EXPECT_EQ(held->readAll(found), "first!");
    held->remove(std::move(found), path);
    EXPECT_FALSE(std::filesystem::exists(fakes::PathOf(path)));
    EXPECT_TRUE(std::filesystem::is_empty(fakes::PathOf(folder.path())));
}

#ifndef _WIN32
// A copy killed with no chance to clean up lets go of its file all the same.
TEST(HeldFiles, AKilledHolderLetsGo)
{
    fakes::TempFolder folder;
    const auto held = qtx::MakeHeldFiles();
    const std::string path = folder.file("journal-2.qtxj");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    // The file is created in the child alone, so the child's death decides when it is free.
    if (child == 0) {
        const FileHandle file = held->createHeld(path);
        const char ok = file.valid() ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char ok = '0';
    // Waits until the child has tried to create the file; 0 bytes would mean it ended without a
    // word.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(ok, '1');
    EXPECT_FALSE(held->holdAbandoned(path).valid()) << "taken while its holder lives";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    FileHandle found = held->holdAbandoned(path);
    EXPECT_TRUE(found.valid());
    if (found.valid())
        held->remove(std::move(found), path);
}
#endif
