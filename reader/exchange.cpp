#include "reader/exchange.h"

#include "reader/reader_frame.h"

#include <hidapi.h>

#include <algorithm>

namespace qtx {

std::string ExchangeFrame(ReaderSession& session, const std::uint8_t* payload, int payloadLength,
                          int timeoutMs)
{
    const ReaderFrame frame = ReaderFrame::forPayload(payload, payloadLength);
    if (!session.Device)
        return {};

    const ReaderReport report = ReaderReportFor(frame);
    // A failed write shows as a missing reply, so its result is not needed.
    hid_write(session.Device, report.data(), report.size());

    std::uint8_t reply[ReportSize] = {};
    const int delivered = hid_read_timeout(session.Device, reply, sizeof reply, timeoutMs);
    return ReplyText(reply, std::min<int>(delivered, ReportSize));
}

} // namespace qtx
