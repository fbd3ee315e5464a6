// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "reader/reader_presence.h"

#include "reader/reader_device.h"

#include <hidapi.h>

namespace qtx {

ReaderStatus LookForReader()
{
    // The same reader that ConnectReader would take: the first one listed.
    const std::optional<std::string> path = FirstReaderPath();
    if (!path)
        return ReaderStatus::NotFound;
    hid_device* handle = hid_open_path(path->c_str());
    if (!handle)
        return ReaderStatus::CannotOpen;
    hid_close(handle);
    return ReaderStatus::Ready;
}

} // namespace qtx
