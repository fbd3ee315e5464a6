// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "text/json_text.h"

#include <gtest/gtest.h>

namespace {

// A station name or a line goes into the database's JSON as one string, whatever
// it holds.
TEST(JsonText, AnyTextIsOneString)
{
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"", R"("")"},
        {"north 1", R"("north 1")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\results)", R"("C:\\results")"},
        {"tab\tnew\nline\x01", R"("tab\u0009new\u000aline\u0001")"},
        {"Zürich", "\"Zürich\""},
    };
    for (const auto& c : cases) {
        std::string json = "[";
        qtx::AppendJsonString(json, c.text);
        EXPECT_EQ(json, "[" + c.json) << c.text;
    }
}

} // namespace
