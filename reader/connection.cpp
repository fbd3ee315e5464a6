// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "reader/connection.h"

#include "reader/reader_frame.h"

#include <hidapi.h>

namespace qtx {

void CloseReader(ReaderConnection& session)
{
    if (!session.Device)
        return;
    hid_close(session.Device);
    session.Device = nullptr;
}

std::optional<std::string> FirstReaderPath()
{
    std::optional<std::string> path;
    hid_device_info* devices = hid_enumerate(ReaderVendorId, ReaderProductId);
    for (hid_device_info* node = devices; node; node = node->next) {
        // A hidapi that listed more than it was asked for is passed over.
        if (node->vendor_id == ReaderVendorId && node->product_id == ReaderProductId && node->path) {
            path = node->path;
            break;
        }
    }
    if (devices)
        hid_free_enumeration(devices);
    return path;
}

bool ConnectReader(ReaderConnection& session)
{
    CloseReader(session);

    // Only the first reader listed is tried, even if it cannot be opened.
    const std::optional<std::string> path = FirstReaderPath();
    if (path)
        session.Device = hid_open_path(path->c_str());

    session.readerStatus.note(!path            ? ReaderStatus::NotFound
                              : session.Device ? ReaderStatus::Ready
                                               : ReaderStatus::CannotOpen);
    if (!session.Device)
        return false;
    hid_set_nonblocking(session.Device, 1);
    return true;
}

void SignalReader(ReaderConnection& session)
{
    if (!ConnectReader(session))
        return;
    hid_write(session.Device, SignalReport.data(), SignalReport.size());
    CloseReader(session);
}

} // namespace qtx
