// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// The hidapi functions the program calls, answered by the simulated desk: linked
// into the tests and benchmarks in place of the real library, and preloaded in
// front of it by libqtx-desk.so.
#include "simulated_desk.h"

#include <hidapi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// One hidapi call, bracketed by the desk's call hooks.
class Call {
public:
    Call() : desk_(desk::SimulatedDesk::instance())
    {
        if (desk_.beforeCall)
            desk_.beforeCall();
    }
    ~Call()
    {
        if (desk_.afterCall)
            desk_.afterCall();
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    desk::SimulatedDesk& desk() { return desk_; }

private:
    desk::SimulatedDesk& desk_;
};

} // namespace

extern "C" {

hid_device_info* hid_enumerate(unsigned short vendorId, unsigned short productId)
{
    Call call;
    auto& d = call.desk();
    // As hidapi does: an ID of 0 matches any device.
    const auto asked = [&](const desk::HidDevice& device) {
        return (vendorId == 0 || device.vendorId == vendorId) &&
               (productId == 0 || device.productId == productId);
    };
    if (d.enumerationFails || std::none_of(d.devices.begin(), d.devices.end(), asked)) {
        d.noteEnumerate(false, vendorId, productId);
        return nullptr;
    }
    hid_device_info* head = nullptr;
    hid_device_info** tail = &head;
    for (const desk::HidDevice& device : d.devices) {
        if (!asked(device))
            continue;
        auto* node = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
        node->path = strdup(device.path.c_str());
        node->vendor_id = device.vendorId;
        node->product_id = device.productId;
        *tail = node;
        tail = &node->next;
    }
    d.noteEnumerate(true, vendorId, productId);
    return head;
}

void hid_free_enumeration(hid_device_info* devices)
{
    if (!devices)
        return;
    while (devices) {
        hid_device_info* next = devices->next;
        std::free(devices->path);
        std::free(devices);
        devices = next;
    }
    Call().desk().noteFreeEnumeration();
}

hid_device* hid_open_path(const char* path)
{
    return Call().desk().open(path);
}

int hid_set_nonblocking(hid_device* device, int)
{
    Call().desk().noteNonBlocking(device);
    return 0;
}

int hid_write(hid_device* device, const unsigned char* data, size_t length)
{
    return Call().desk().write(device, data, length);
}

int hid_read_timeout(hid_device* device, unsigned char* data, size_t length, int milliseconds)
{
    return Call().desk().read(device, data, length, milliseconds);
}

void hid_close(hid_device* device)
{
    if (device)
        Call().desk().close(device);
}

} // extern "C"
