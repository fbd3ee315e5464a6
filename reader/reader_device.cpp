// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "reader/reader_device.h"

#include "reader/reader_frame.h"

#include <hidapi.h>

namespace qtx {

void CloseReader(ReaderConnection& connection)
{
    if (!connection.Device)
        return;
    hid_close(connection.Device);
    connection.Device = nullptr;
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

bool ConnectReader(ReaderConnection& connection)
{
    CloseReader(connection);

    // Only the first reader listed is tried, even if it cannot be opened.
    const std::optional<std::string> path = FirstReaderPath();
    if (path)
        connection.Device = hid_open_path(path->c_str());

    connection.readerStatus.note(!path               ? ReaderStatus::NotFound
                                 : connection.Device ? ReaderStatus::Ready
                                                     : ReaderStatus::CannotOpen);
    if (!connection.Device)
        return false;
    hid_set_nonblocking(connection.Device, 1);
    return true;
}

bool SignalReader(ReaderConnection& connection)
{
    if (!ConnectReader(connection))
        return false;
    const int written = hid_write(connection.Device, SignalReport.data(), SignalReport.size());
    CloseReader(connection);
    return written == static_cast<int>(SignalReport.size());
}

} // namespace qtx
