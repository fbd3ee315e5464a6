// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "reader/exchange.h"

#include "reader/reader_frame.h"
#include "reader/reader_presence.h"

#include <hidapi.h>

#include <algorithm>

namespace qtx {

std::string ExchangeFrame(ReaderConnection& connection, const std::uint8_t* payload, int payloadLength,
                          int timeoutMs)
{
    return ExchangeFrameReporting(connection, payload, payloadLength, timeoutMs).reply;
}

Exchanged ExchangeFrameReporting(ReaderConnection& connection, const std::uint8_t* payload, int payloadLength,
                                 int timeoutMs)
{
    const ReaderFrame frame = ReaderFrame::forPayload(payload, payloadLength);
    if (!connection.Device)
        return {};

    const ReaderReport report = ReaderReportFor(frame);
    // A failed write shows as a missing reply too; the read still runs, so that
    // the exchange takes the same course either way.
    const bool taken = hid_write(connection.Device, report.data(), report.size()) >= 0;

    std::uint8_t reply[ReportSize] = {};
    const int delivered = hid_read_timeout(connection.Device, reply, sizeof reply, timeoutMs);
    // The reader was unplugged or taken from this user: the status line shows it
    // now, not after the operation and the next idle check.
    if (!taken || delivered < 0)
        connection.readerStatus.note(LookForReader());
    return {ReplyText(reply, std::min<int>(delivered, ReportSize)), taken && delivered >= 0};
}

} // namespace qtx
