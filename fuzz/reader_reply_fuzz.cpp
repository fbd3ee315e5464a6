// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// Whatever the reader sends back and whatever the cell fields hold: the reply
// text, the frames, and reading and writing a cell against the simulated desk.
#include "fuzz_check.h"
#include "simulated_desk.h"

#include "card/card_memory.h"
#include "card/cell_access.h"
#include "reader/reader_connection.h"
#include "reader/reader_device.h"
#include "reader/reader_frame.h"
#include "text/hex_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace qtx;
using qtx::fuzz::IsUpperHex;
using qtx::fuzz::IsUpperHexDigit;
using qtx::fuzz::Require;

namespace {

constexpr std::size_t MaxFieldText = 12;

desk::SimulatedDesk& Desk()
{
    return desk::SimulatedDesk::instance();
}

// What one read of an input report delivers: 0 to 64 bytes.
desk::Report ConsumeReply(FuzzedDataProvider& data)
{
    return data.ConsumeBytes<std::uint8_t>(data.ConsumeIntegralInRange<std::size_t>(0, ReportSize));
}

// The digit at index i as the cell handlers take it: anything but 0-9, A-F, and
// a missing character, count 0.
char DigitAt(const std::string& text, std::size_t i)
{
    return i < text.size() && IsUpperHexDigit(text[i]) ? text[i] : '0';
}

int DigitValue(char c)
{
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

// The address a CellToRead or CellToWrite text stands for; shorter texts are
// padded with zeros on the left.
int AddressOf(const std::string& field)
{
    const std::string padded = std::string(field.size() < 2 ? 2 - field.size() : 0, '0') + field;
    return DigitValue(DigitAt(padded, 0)) * 16 + DigitValue(DigitAt(padded, 1));
}

// The eight digits a ValueToWrite text puts into the cell.
std::string CellTextOf(const std::string& value)
{
    std::string cell;
    for (std::size_t i = 0; i < 8; ++i)
        cell += DigitAt(value, i);
    return cell;
}

// The reader's checksum as its firmware sums: plain sum, but 80 + 80 gives FF.
std::uint8_t ReferenceChecksum(const std::uint8_t* bytes, std::size_t length)
{
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum = (sum == 0x80 && bytes[i] == 0x80) ? 0xFF : static_cast<std::uint8_t>(sum + bytes[i]);
    return sum;
}

void CheckReplyText(FuzzedDataProvider& data)
{
    const desk::Report bytes = ConsumeReply(data);
    ReaderReport report{};
    std::copy(bytes.begin(), bytes.end(), report.begin());
    const std::size_t delivered = bytes.size();

    const std::string text = ReplyText(report.data(), static_cast<int>(delivered));
    Require(text.size() == (delivered > 2 ? 3 * (delivered - 2) : 0), "reply text length is 3 x (n - 2)");
    for (std::size_t i = 0; i < text.size(); i += 3) {
        Require(IsUpperHexDigit(text[i]) && IsUpperHexDigit(text[i + 1]) && text[i + 2] == ' ',
                "reply text is upper-case pairs, each followed by a space");
        Require(HexByteAt(text, i + 1) == report[2 + i / 3], "each pair renders its byte");
    }
}

void CheckFrame(FuzzedDataProvider& data)
{
    // Up to 59 payload bytes the whole frame fits the report; a longer one is cut
    // at the report's end.
    const std::vector<std::uint8_t> payload =
        data.ConsumeBytes<std::uint8_t>(data.ConsumeIntegralInRange<std::size_t>(0, 62));
    const std::size_t n = payload.size();
    const ReaderFrame frame = ReaderFrame::forPayload(payload.data(), static_cast<int>(n));
    Require(frame.checksum == ReferenceChecksum(payload.data(), n), "checksum as the reader sums");

    const ReaderReport report = ReaderReportFor(frame);
    Require(report[0] == ReportId && report[1] == static_cast<std::uint8_t>(n + 3) && report[2] == FrameStart,
            "report header");
    Require(std::equal(payload.begin(),
                       payload.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(n, 61)),
                       report.begin() + 3),
            "payload follows the frame start");
    if (n <= 59) {
        Require(report[3 + n] == frame.checksum && report[4 + n] == FrameEnd,
                "checksum and end byte close the frame");
        Require(std::all_of(report.begin() + static_cast<std::ptrdiff_t>(5 + n), report.end(),
                            [](std::uint8_t b) { return b == 0; }),
                "the rest of the report is zero");
    }
}

// Opens the reader the way a caller of the cell handlers does, or leaves it to
// the handler's own button.
Sender Opened(ReaderConnection& session, bool ownButton, Sender button)
{
    if (ownButton)
        return button;
    Require(ConnectReader(session), "the desk's reader opens");
    return Sender::Caller;
}

void CheckCellRead(FuzzedDataProvider& data, ReaderConnection& session)
{
    Desk().putCard({});
    const desk::Report first = ConsumeReply(data);
    const desk::Report second = ConsumeReply(data);
    Desk().rawReplies = {{1, first}, {2, second}};
    const bool ownButton = data.ConsumeBool();
    session.CellToRead = data.ConsumeRandomLengthString(MaxFieldText);
    session.ValueRead = data.ConsumeRandomLengthString(MaxFieldText);
    const int address = AddressOf(session.CellToRead);

    ReadCell(session, Opened(session, ownButton, Sender::SimpleReadButton));

    // A reply of two bytes or fewer renders as the empty text and is tried once more.
    const bool retried = first.size() <= 2;
    const desk::Report& used = retried ? second : first;
    std::string expected;
    if (used.size() >= 4 && used[3] == ReadCellCommand)
        for (std::size_t i = 5; i < std::min<std::size_t>(used.size(), 9); ++i)
            expected += HexByte(used[i]);
    Require(session.ValueRead == expected, "ValueRead is bytes 5 to 8 of a reply that answers the read");
    Require(session.ValueRead.size() <= 8 && IsUpperHex(session.ValueRead),
            "ValueRead is at most eight upper-case hex digits");
    Require(Desk().exchanges == (retried ? 2 : 1), "one exchange, and one more after an empty reply");
    for (const desk::Report& sent : Desk().writtenReports())
        Require(sent[1] == 5 && sent[3] == ReadCellCommand && sent[4] == address,
                "the read asks for the cell");
    Require((session.Device == nullptr) == ownButton,
            "the read button closes the reader, a caller's stays open");
}

void CheckCellWrite(FuzzedDataProvider& data, ReaderConnection& session)
{
    Desk().putCard({});
    const bool ownButton = data.ConsumeBool();
    session.CellToWrite = data.ConsumeRandomLengthString(MaxFieldText);
    session.ValueToWrite = data.ConsumeRandomLengthString(MaxFieldText);
    const int address = AddressOf(session.CellToWrite);
    const std::string cell = CellTextOf(session.ValueToWrite);

    WriteCell(session, Opened(session, ownButton, Sender::SimpleWriteButton));
    Require(Desk().exchanges == 1, "one write, one exchange");
    const desk::Report sent = Desk().writtenReports().back();
    Require(sent[1] == 9 && sent[3] == WriteCellCommand && sent[4] == address,
            "the write addresses the cell");
    if (address <= LastCellAddress)
        Require(Desk().card->cellText(address) == cell, "the cell holds the digits of ValueToWrite");
    Require((session.Device == nullptr) == ownButton,
            "the write button closes the reader, a caller's stays open");

    session.CellToRead = session.CellToWrite;
    ReadCell(session, ownButton ? Sender::SimpleReadButton : Sender::Caller);
    Require(session.ValueRead == (address <= LastCellAddress ? cell : std::string()),
            "a written cell reads back as written; a cell the card does not have reads as nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    Desk().reset();
    ReaderConnection session;
    switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
        CheckReplyText(data);
        break;
    case 1:
        CheckFrame(data);
        break;
    case 2:
        CheckCellRead(data, session);
        break;
    default:
        CheckCellWrite(data, session);
        break;
    }
    CloseReader(session);
    Require(Desk().openHandles() == 0 && Desk().liveEnumerations() == 0, "no handle or device list is left");
    return 0;
}
