// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/host_lookup.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <string>

namespace qtx {

std::string LookUpHostAddress(const std::string& host, std::string& why)
{
    // Winsock counts its users; this one stays for the program's life.
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!started) {
        why = "Winsock cannot be started";
        return {};
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int failed = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (failed != 0 || !found) {
        why = failed != 0 ? gai_strerrorA(failed) : "no address";
        return {};
    }
    // Every address, as libpq would try them in turn.
    std::string addresses;
    for (const addrinfo* at = found; at; at = at->ai_next) {
        char text[NI_MAXHOST] = {};
        if (getnameinfo(at->ai_addr, static_cast<socklen_t>(at->ai_addrlen), text, sizeof text, nullptr, 0,
                        NI_NUMERICHOST) != 0)
            continue;
        if ((',' + addresses + ',').find(',' + std::string(text) + ',') != std::string::npos)
            continue;
        addresses += (addresses.empty() ? "" : ",") + std::string(text);
    }
    freeaddrinfo(found);
    if (addresses.empty())
        why = "no address";
    return addresses;
}

} // namespace qtx
