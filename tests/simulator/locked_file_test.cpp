// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "../service/permanent_reader_fakes.h"

#include "locked_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

using desk::ReadFileText;
using desk::ReplaceFileText;

// Covers making a file, replacing it and emptying it, then counts what is left in the folder.
TEST(LockedFile, AReplacedFileHoldsTheNewTextAndNothingElseIsLeft)
{
    fakes::TempFolder folder;
    const std::string path = folder.file("state");
    // A missing file gives no value, whereas the emptied file below gives an empty text. Callers
    // can tell the two apart.
    EXPECT_EQ(ReadFileText(path), std::nullopt);

    ReplaceFileText(path, "first\n");
    ReplaceFileText(path, "second\n");
    EXPECT_EQ(ReadFileText(path), "second\n");
    ReplaceFileText(path, "");
    EXPECT_EQ(ReadFileText(path), "");

    // No temporary file stays beside it.
    const auto entries = std::filesystem::directory_iterator(fakes::PathOf(folder.file("")));
    // The folder started empty, so one entry means the file itself and nothing more.
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
}

TEST(LockedFile, AFolderIsMadeWithTheFoldersAboveIt)
{
    fakes::TempFolder folder;
    const std::string desk = folder.file("runtime/qtx-desk");
    desk::CreateFolders(desk);
    // Must not throw when the folders already exist.
    desk::CreateFolders(desk); // already there
    // Opening the lock creates its file, which is what the last check looks for. The folder has to
    // be there first.
    const desk::FileLock lock(desk + "/lock");
    lock.lock();
    lock.unlock();
    EXPECT_TRUE(std::filesystem::exists(fakes::PathOf(desk + "/lock")));
}

// The simulated desk's tool shows these messages as they are.
TEST(LockedFile, FailuresNameTheFile)
{
    fakes::TempFolder folder;
    // The folder above the file does not exist, so neither the new file nor the lock file can be
    // created.
    const std::string path = folder.file("no-such-folder/state");
    const struct {
        const char* name;
        std::function<void()> attempt;
        std::string start;
    } cases[] = {
        {"replace", [&path] { ReplaceFileText(path, "x"); }, "cannot create " + path + "."},
        {"lock file", [&path] { desk::FileLock lock(path); }, "cannot open the lock file " + path + ": "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.attempt();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            // With position 0, rfind matches only at the very beginning. What follows the file's
            // name, such as the system's reason, is left open.
            EXPECT_EQ(std::string(error.what()).rfind(c.start, 0), 0u) << error.what();
        }
    }
}
