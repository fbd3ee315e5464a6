// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "reader/reader_status.h"

#include <functional>
#include <string>

struct hid_device_;

namespace qtx {

// What every reader operation works on: the open reader, the four cell registers
// through which cells are read and written, what the last look at the reader
// found, and the step that lets the user interface handle its pending events in
// the middle of an operation. Which operation may use it when is decided above,
// by whoever runs the operations.
class ReaderConnection {
public:
    using EventPump = std::function<void()>;

    explicit ReaderConnection(EventPump letEventsRun = {});
    ReaderConnection(const ReaderConnection&) = delete;
    ReaderConnection& operator=(const ReaderConnection&) = delete;

    hid_device_* Device = nullptr;
    std::string CellToRead;
    std::string ValueRead;
    std::string CellToWrite;
    std::string ValueToWrite;
    // What the last look at the reader found: every ConnectReader and every idle
    // check notes it here.
    ReaderStatusBoard readerStatus;

    // One pass of the user interface's event processing.
    void letEventsRun();
    void setEventPump(EventPump letEventsRun);

private:
    EventPump letEventsRun_;
};

} // namespace qtx
