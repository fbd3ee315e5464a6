#include "reader/connection.h"

#include "reader/reader_frame.h"

#include <hidapi.h>

namespace qtx {

void CloseReader(ReaderSession& session)
{
    if (!session.Device)
        return;
    hid_close(session.Device);
    session.Device = nullptr;
}

bool ConnectReader(ReaderSession& session)
{
    CloseReader(session);

    bool listed = false;
    hid_device_info* devices = hid_enumerate(0, 0);
    for (hid_device_info* node = devices; node;) {
        if (node->vendor_id == ReaderVendorId && node->product_id == ReaderProductId) {
            // Only the first reader listed is tried, even if it cannot be opened.
            listed = true;
            session.Device = hid_open_path(node->path);
            break;
        }
        node = node->next;
        session.letEventsRun();
    }
    if (devices)
        hid_free_enumeration(devices);

    session.readerStatus.note(!listed          ? ReaderStatus::NotFound
                              : session.Device ? ReaderStatus::Ready
                                               : ReaderStatus::CannotOpen);
    if (!session.Device)
        return false;
    hid_set_nonblocking(session.Device, 1);
    return true;
}

void SignalReader(ReaderSession& session)
{
    if (!ConnectReader(session))
        return;
    hid_write(session.Device, SignalReport.data(), SignalReport.size());
    CloseReader(session);
}

} // namespace qtx
