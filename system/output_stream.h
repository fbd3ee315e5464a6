// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qtx {

enum class StandardStream { Output, Error };

// What one write took.
struct StreamWrite {
    // How many of the bytes given the stream took: all, some, or none when it
    // could take nothing now.
    std::size_t taken = 0;
    // Its reader went away (a closed pipe): nothing written from now on is read.
    bool closed = false;
    // What the system said when the write failed (a full disk, /dev/full), empty
    // otherwise.
    std::string failure;
};

// The program's standard output or error, made never to wait for its reader: a
// pipe, a socket or a terminal takes what fits at once, and a write takes no more.
// On Linux and the BSDs a terminal gets a non-blocking description of its own (the
// shell's stays as it was), and a pipe or a socket is made non-blocking until this
// goes; files never wait. On Windows a pipe is switched to PIPE_NOWAIT until this
// goes, and the lines end in CR LF, as the C library's text streams end them.
class OutputStream {
public:
    explicit OutputStream(StandardStream which);
    ~OutputStream();
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    // Writes as much of bytes as the stream takes now; never waits.
    StreamWrite write(std::string_view bytes);
    // Waits at most timeout for the stream to take bytes again.
    void waitUntilWritable(std::chrono::milliseconds timeout);

private:
    struct Platform;
    std::unique_ptr<Platform> platform_;
};

} // namespace qtx
