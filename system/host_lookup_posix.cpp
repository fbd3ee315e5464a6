// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/host_lookup.h"

#include <netdb.h>
#include <sys/socket.h>

namespace qtx {

// Resolves a host name with getaddrinfo and has getnameinfo write the result in numeric form. Both
// calls can fail, and each failure puts its own text in why and returns an empty string.
std::string LookUpHostAddress(const std::string& host, std::string& why)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps getaddrinfo from listing the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int failed = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (failed != 0 || !found) {
        why = failed != 0 ? ::gai_strerror(failed) : "no address";
        return {};
    }
    char text[NI_MAXHOST] = {};
    const int named =
        ::getnameinfo(found->ai_addr, found->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    ::freeaddrinfo(found);
    if (named != 0) {
        why = ::gai_strerror(named);
        return {};
    }
    return text;
}

} // namespace qtx
