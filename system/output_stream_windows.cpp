// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/output_stream.h"

#include <windows.h>

#include <algorithm>
#include <thread>

namespace qtx {

struct OutputStream::Platform {
    HANDLE handle = nullptr;
    // The pipe was switched to PIPE_NOWAIT and is switched back at the end.
    bool madeNoWait = false;
};

OutputStream::OutputStream(StandardStream which) : platform_(std::make_unique<Platform>())
{
    platform_->handle = GetStdHandle(which == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (platform_->handle == INVALID_HANDLE_VALUE || !platform_->handle)
        return;
    if (GetFileType(platform_->handle) != FILE_TYPE_PIPE)
        return; // a console or a file, which take what they are given
    DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
    platform_->madeNoWait = SetNamedPipeHandleState(platform_->handle, &mode, nullptr, nullptr) != 0;
}

// The program that shares the pipe finds it as it was.
OutputStream::~OutputStream()
{
    if (!platform_->madeNoWait)
        return;
    DWORD mode = PIPE_READMODE_BYTE | PIPE_WAIT;
    SetNamedPipeHandleState(platform_->handle, &mode, nullptr, nullptr);
}

StreamWrite OutputStream::write(std::string_view bytes)
{
    StreamWrite result;
    if (platform_->handle == INVALID_HANDLE_VALUE || !platform_->handle) {
        result.taken = bytes.size(); // no stream: a window program's, where nothing is read
        return result;
    }
    // LF becomes CR LF, as the C library's text streams write it; a line the pipe
    // takes in part is taken up to the last whole character written.
    std::string lines;
    lines.reserve(bytes.size() + bytes.size() / 16);
    for (const char c : bytes) {
        if (c == '\n')
            lines += '\r';
        lines += c;
    }
    DWORD written = 0;
    if (!WriteFile(platform_->handle, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr)) {
        const DWORD error = GetLastError();
        if (error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA)
            result.closed = true;
        else
            result.failure = "Windows error " + std::to_string(error);
        return result;
    }
    std::size_t out = 0;
    for (const char c : bytes) {
        const std::size_t size = c == '\n' ? 2 : 1;
        if (out + size > written)
            break;
        out += size;
        ++result.taken;
    }
    return result;
}

// An anonymous pipe tells no one when it has room: a short sleep stands in.
void OutputStream::waitUntilWritable(std::chrono::milliseconds timeout)
{
    std::this_thread::sleep_for(std::min(timeout, std::chrono::milliseconds(20)));
}

} // namespace qtx
