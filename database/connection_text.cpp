// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "database/connection_text.h"

#include <libpq-fe.h>

#include <cctype>
#include <string_view>

namespace qtx {

namespace {

// Parses a connection string with libpq, without connecting, and reports whether to refuse it and
// which host name needs a lookup. A string libpq cannot parse and one with a non-empty password
// each get a refusal worded for the user. MayHoldPassword decides whether libpq's own error text
// may appear in the first kind.
constexpr const char* PasswordAdvice =
    "The password goes in ~/.pgpass (or the file PGPASSFILE names) or in a pg_service file, and for "
    "the packaged station in a systemd credential; never on the command line or in the settings file.";

// Errs towards yes: "pass" in upper or lower case or an @, as in user:secret@host, is enough, so a
// database named compass loses the error detail too.
bool MayHoldPassword(std::string_view text)
{
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("pass") != std::string::npos || lower.find('@') != std::string::npos;
}

} // namespace

ConnectionText CheckConnectionText(const std::string& conninfo)
{
    ConnectionText checked;
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    if (!options) {
        // libpq's words quote the text, which may hold a password.
        std::string detail = error && !MayHoldPassword(conninfo) ? std::string(": ") + error : std::string();
        while (!detail.empty() && (detail.back() == '\n' || detail.back() == ' '))
            detail.pop_back();
        PQfreemem(error);
        checked.refusal = "The database's connection string cannot be read" + detail +
                          ". Give key=value words (host=... dbname=... user=...) or a postgresql:// URI.";
        return checked;
    }
    std::string host;
    bool hostaddr = false;
    for (const PQconninfoOption* option = options; option->keyword; ++option) {
        // libpq lists the keywords it knows, given or not; a null or empty value counts as not
        // given.
        if (!option->val || !*option->val)
            continue;
        const std::string_view keyword = option->keyword;
        if (keyword == "password")
            checked.refusal =
                std::string("The database's connection string holds a password. ") + PasswordAdvice;
        else if (keyword == "host")
            host = option->val;
        else if (keyword == "hostaddr")
            hostaddr = true;
    }
    PQconninfoFree(options);
    // host=db1 is handed on for lookup; host=db1,db2, a socket name starting with / or @, or a
    // given hostaddr leaves hostToLookUp empty.
    if (!host.empty() && !hostaddr && host.find(',') == std::string::npos && host.front() != '/' &&
        host.front() != '@')
        checked.hostToLookUp = host;
    return checked;
}

} // namespace qtx
