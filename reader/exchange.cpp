#include "reader/exchange.h"

#include "reader/reader_frame.h"

#include <hidapi.h>

#include <algorithm>

namespace qtx {

std::string ExchangeFrame(ReaderSession& session, const std::uint8_t* payload, int payloadLength,
                          int timeoutMs)
{
    return ExchangeFrameReporting(session, payload, payloadLength, timeoutMs).reply;
}

Exchanged ExchangeFrameReporting(ReaderSession& session, const std::uint8_t* payload, int payloadLength,
                                 int timeoutMs)
{
    const ReaderFrame frame = ReaderFrame::forPayload(payload, payloadLength);
    if (!session.Device)
        return {};

    const ReaderReport report = ReaderReportFor(frame);
    // A failed write shows as a missing reply too; the read still runs, so that
    // the exchange takes the same course either way.
    const bool taken = hid_write(session.Device, report.data(), report.size()) >= 0;

    std::uint8_t reply[ReportSize] = {};
    const int delivered = hid_read_timeout(session.Device, reply, sizeof reply, timeoutMs);
    return {ReplyText(reply, std::min<int>(delivered, ReportSize)), taken && delivered >= 0};
}

} // namespace qtx
