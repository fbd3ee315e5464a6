// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/data_folder.h"
#include "system/environment.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears a variable for the test and restores it after.
class ScopedVariable {
public:
    // The old value is copied before set() runs, since setenv may change or free the storage
    // getenv points into. Only the name's pointer is kept, so the name must outlive the object, as
    // the string literals passed here do.
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        set(value);
    }
    ~ScopedVariable() { set(old_); }
    // A copy would restore the variable a second time, perhaps over a later value.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Empty and nullopt differ: an empty string leaves the variable set with no text, nullopt
    // removes it. The final 1 lets setenv replace a value that is already there.
    void set(const std::optional<std::string>& value) const
    {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }

    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

// The simulated desk's folder is this folder followed by its own name.
TEST(RuntimeFolder, EndsInASeparatorWhereverItIs)
{
    const struct {
        const char* name;
        std::optional<std::string> runtime;
        std::string folder;
    } cases[] = {
        {"the user's runtime folder", "/run/user/1000", "/run/user/1000/"},
        {"empty", "", "/tmp/"},
        {"not set", std::nullopt, "/tmp/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one row, so the next row starts from the real environment again.
        const ScopedVariable runtime("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(qtx::RuntimeFolder(), c.folder);
    }
}

TEST(EnvironmentVariable, IsEmptyWhenNotSet)
{
    const ScopedVariable unset("QTX_TEST_VARIABLE", std::nullopt);
    EXPECT_EQ(qtx::EnvironmentVariable("QTX_TEST_VARIABLE"), "");
    // Saves the unset state left by the object above. Destruction runs in reverse, so this one
    // clears the variable first and the other then brings back whatever was there before the test.
    const ScopedVariable set("QTX_TEST_VARIABLE", "L\xC3\xA4ufe");
    EXPECT_EQ(qtx::EnvironmentVariable("QTX_TEST_VARIABLE"), "L\xC3\xA4ufe");
}

TEST(DataFolder, FollowsTheDataHomeElseTheHomeFolder)
{
    // Copied into a string at once, because a later call may overwrite getpwuid's result.
    const std::string usersHome = ::getpwuid(::geteuid())->pw_dir;
    const struct {
        const char* name;
        std::optional<std::string> dataHome, home;
        std::string folder;
    } cases[] = {
        {"data home set", "/srv/data", "/home/op", "/srv/data/qtx-basic/"},
        {"data home not set", std::nullopt, "/home/op", "/home/op/.local/share/qtx-basic/"},
        {"data home empty", "", "/home/op", "/home/op/.local/share/qtx-basic/"},
        {"data home relative: ignored", "data", "/home/op", "/home/op/.local/share/qtx-basic/"},
        {"no home either: the user database's", std::nullopt, std::nullopt,
         usersHome + "/.local/share/qtx-basic/"},
        {"relative home: the user database's", std::nullopt, "op", usersHome + "/.local/share/qtx-basic/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(qtx::DataFolder(), c.folder);
    }
}
