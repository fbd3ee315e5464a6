#include "reader/reader_presence.h"

#include "reader/connection.h"

#include <hidapi.h>

namespace qtx {

ReaderStatus LookForReader()
{
    ReaderStatus status = ReaderStatus::NotFound;
    hid_device_info* devices = hid_enumerate(ReaderVendorId, ReaderProductId);
    for (hid_device_info* node = devices; node; node = node->next) {
        // The same reader that ConnectReader would take: the first one listed.
        if (node->vendor_id != ReaderVendorId || node->product_id != ReaderProductId)
            continue;
        hid_device* handle = hid_open_path(node->path);
        status = handle ? ReaderStatus::Ready : ReaderStatus::CannotOpen;
        if (handle)
            hid_close(handle);
        break;
    }
    if (devices)
        hid_free_enumeration(devices);
    return status;
}

bool CheckReaderStatus(ReaderSession& session)
{
    return session.runIfIdle([&session] { session.readerStatus.note(LookForReader()); });
}

} // namespace qtx
