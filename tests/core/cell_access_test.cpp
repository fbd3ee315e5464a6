// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "desk_test.h"

#include "card/cell_access.h"
#include "reader/reader_device.h"
#include "text/hex_text.h"

#include <functional>

using namespace qtx;
using desk::Event;
using desk::Fault;

// Starts each case with a numbered card on the desk, so a value read also shows which cell it came
// from.
class CellAccess : public DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        putNumberedCard();
    }
    // A fresh desk with a card whose every cell tells its address, for each row.
    void putNumberedCard()
    {
        // The desk is reset before the card is put down, because a row of a table may have emptied
        // the device list or planned faults, and faults are keyed by the number of the exchange.
        desk().reset();
        desk::Card card;
        // A cell's first two bytes both hold its address: cell 0x1A gets 1A1A0000. The loop covers
        // addresses 00 to 7F.
        for (int a = 0; a < 128; ++a)
            card.setCell(a, HexByte(a) + HexByte(a) + "0000");
        desk().putCard(card);
    }
    // The cell address of the n-th report written (from 0).
    int addressSent(std::size_t n) const { return desk().writtenReports().at(n).at(4); }
};

TEST(HexDigitValue, KnowsOnlyUpperCaseDigits)
{
    const std::string digits = "0123456789ABCDEF";
    for (std::size_t i = 0; i < digits.size(); ++i)
        EXPECT_EQ(HexDigitValue(digits[i]), static_cast<int>(i));
    // A character that is no digit gives 0, the same as '0' itself, so a caller cannot tell the
    // two apart by the result. '\xC3' is negative where char is signed, which covers a code
    // outside the ASCII range.
    for (char c : {'a', 'f', 'G', ' ', ':', '\0', '\xC3'})
        EXPECT_EQ(HexDigitValue(c), 0) << int(c);
}

TEST_F(CellAccess, AddressTextIsPaddedAndDecoded)
{
    // Short text is filled with zeros on the left, and the filled text goes back into the field.
    // Text of two or more characters stays as typed, and only its first two characters are
    // decoded: "123" gives 0x12. In "7f" the lower-case f counts as 0, so the address sent is 0x70
    // although the field still shows 7f.
    const struct {
        std::string typed, fieldAfter;
        int address;
    } cases[] = {
        {"", "00", 0x00}, {"5", "05", 0x05}, {"7f", "7f", 0x70}, {"123", "123", 0x12}, {"7F", "7F", 0x7F},
    };
    // The desk is not reset between rows, so its reports pile up and n picks the one of the
    // current row. This holds because an answered read writes exactly one report. The address is
    // byte 4, after 3F, the length, FD and the command byte.
    std::size_t n = 0;
    for (const auto& c : cases) {
        connection.CellToRead = c.typed;
        ReadCell(connection, Sender::SimpleReadButton);
        EXPECT_EQ(connection.CellToRead, c.fieldAfter) << c.typed;
        EXPECT_EQ(addressSent(n++), c.address) << c.typed;
    }
}

TEST_F(CellAccess, OwnButtonOpensAndClosesTheReader)
{
    // With the button as sender, the access opens the reader itself and must close it again, so
    // one read leaves one Open, one Close and a null Device.
    connection.CellToRead = "04";
    ReadCell(connection, Sender::SimpleReadButton);
    EXPECT_EQ(connection.ValueRead, "04040000");
    EXPECT_EQ(connection.Device, nullptr);
    EXPECT_EQ(desk().count(Event::Open), 1);
    EXPECT_EQ(desk().count(Event::Close), 1);

    connection.CellToWrite = "10";
    // A value is filled on the right, unlike an address, which is filled on the left: "1" becomes
    // 10000000 and not 00000001.
    connection.ValueToWrite = "1";
    WriteCell(connection, Sender::SimpleWriteButton);
    EXPECT_EQ(connection.ValueToWrite, "10000000"); // filled on the right
    EXPECT_EQ(desk().card->cellText(0x10), "10000000");
    EXPECT_EQ(connection.Device, nullptr);
    EXPECT_EQ(eventPasses, 2); // after the successful read and after the write
}

TEST_F(CellAccess, WriteOfNineCharactersSendsEightAndKeepsTheField)
{
    // The reader is opened first because Sender::Caller stands for an operation that holds it over
    // several accesses. The ninth character is left out of the command, but the field is not
    // shortened to match.
    ASSERT_TRUE(ConnectReader(connection));
    connection.CellToWrite = "20";
    connection.ValueToWrite = "ABCDEF129";
    WriteCell(connection, Sender::Caller);
    EXPECT_EQ(desk().card->cellText(0x20), "ABCDEF12");
    EXPECT_EQ(connection.ValueToWrite, "ABCDEF129");
    EXPECT_NE(connection.Device, nullptr); // the caller's reader stays open
    CloseReader(connection);
}

TEST_F(CellAccess, WithoutReaderNothingHappens)
{
    desk().devices.clear();
    // The old value must go even when no reader is found, or it would pass for the result of this
    // read.
    connection.ValueRead = "stale";
    connection.CellToRead = "04";
    ReadCell(connection, Sender::SimpleReadButton);
    EXPECT_EQ(connection.ValueRead, "");
    connection.CellToWrite = "1";
    connection.ValueToWrite = "1";
    WriteCell(connection, Sender::SimpleWriteButton);
    EXPECT_EQ(connection.CellToWrite, "1"); // stopped before touching the fields
    EXPECT_TRUE(desk().writtenReports().empty());
}

TEST_F(CellAccess, EmptyReplyIsRetriedOnceOverAReopenedReader)
{
    // Key 1 is the first exchange. Its wait ends with nothing received, so the read closes the
    // reader, opens it again and sends the command once more. The two opens counted below are
    // ConnectReader's and the retry's.
    desk().faults[1] = {Fault::Late}; // the late reply must not be taken for the retry's
    desk().card->setCell(0x05, "1F093012");
    ASSERT_TRUE(ConnectReader(connection));
    connection.CellToRead = "05";
    ReadCell(connection, Sender::Caller);
    EXPECT_EQ(connection.ValueRead, "1F093012");
    EXPECT_EQ(desk().count(Event::Open), 2);
    EXPECT_NE(connection.Device, nullptr);
    CloseReader(connection);
}

TEST_F(CellAccess, CallerWithoutOpenReaderGetsOneOpenedAndKeepsIt)
{
    // Device is null here, so the first attempt has nothing to send to and the retry opens the
    // reader. A caller's reader is not closed after the read, so the caller has to close it.
    connection.CellToRead = "06";
    ReadCell(connection, Sender::Caller);
    EXPECT_EQ(connection.ValueRead, "06060000");
    EXPECT_NE(connection.Device, nullptr);
    EXPECT_EQ(desk().exchanges, 1); // nothing was sent without a reader
    CloseReader(connection);
}

TEST_F(CellAccess, FailedReadsLeaveValueReadEmpty)
{
    // Only an attempt that brought no reply text is repeated. Two silences cost 2 x 50 = 100 ms; a
    // read error fails at once, so only the silence after it costs 50 ms. A wrong reply or a cut
    // one is text, so the read stops after one exchange, without a value.
    const struct {
        const char* name;
        std::map<int, desk::PlannedFault> faults;
        int exchanges;
        long long waitedMs; // a read waits 50 ms for its reply
    } cases[] = {
        {"silent twice", {{1, {Fault::Silent}}, {2, {Fault::Silent}}}, 2, 100},
        {"read error then silence", {{1, {Fault::ReadError}}, {2, {Fault::Silent}}}, 2, 50},
        {"wrong reply, no retry", {{1, {Fault::WrongReply}}}, 1, 0},
        {"four bytes: command echoed, no value", {{1, {Fault::Short, 4}}}, 1, 0},
    };
    for (const auto& c : cases) {
        desk().faults = c.faults;
        // The count restarts with each row because the planned faults are keyed from exchange 1.
        desk().exchanges = 0;
        desk().virtualMs = 0;
        connection.ValueRead = "stale";
        connection.CellToRead = "04";
        ReadCell(connection, Sender::SimpleReadButton);
        EXPECT_EQ(connection.ValueRead, "") << c.name;
        EXPECT_EQ(desk().exchanges, c.exchanges) << c.name;
        EXPECT_EQ(desk().virtualMs, c.waitedMs) << c.name;
        EXPECT_EQ(desk().openHandles(), 0) << c.name;
    }
}

// The permanent reader must tell a reader that has no card (it takes the command
// and stays silent) from one it cannot reach, which says nothing about the card.
TEST_F(CellAccess, ReadTellsNoAnswerFromNoReader)
{
    // The reader drops out right after it was opened, and is back for the retry.
    const auto dropsOutOnce = [] {
        bool dropped = false;
        desk().beforeCall = [dropped]() mutable {
            // The hook acts at the first call after the opened reader was set to non-blocking,
            // which is where the command would be written. It empties the device list and does not
            // fill it again, so the retry finds no reader. The log is tested for empty first,
            // since back() on an empty log is undefined.
            if (!dropped && !desk().log.empty() && desk().log.back().kind == Event::NonBlocking) {
                desk().devices.clear();
                dropped = true;
            }
        };
    };
    // The last attempt decides the result. A read error followed by silence is Unanswered, because
    // the second command did go out; two read errors are ReaderUnreachable. A wrong reply also
    // counts as Unanswered, as it gives no value for the cell.
    const struct {
        const char* name;
        std::function<void()> plan;
        CellReadEnd end;
    } cases[] = {
        {"answered", [] {}, CellReadEnd::Answered},
        {"no card: silent twice", [] { desk().takeCard(); }, CellReadEnd::Unanswered},
        {"wrong reply", [] { desk().faults[1] = {Fault::WrongReply}; }, CellReadEnd::Unanswered},
        {"read error, then silent",
         [] {
             desk().faults = {{1, {Fault::ReadError}}, {2, {Fault::Silent}}};
         },
         CellReadEnd::Unanswered},
        {"reader not listed", [] { desk().devices.clear(); }, CellReadEnd::ReaderUnreachable},
        {"reader cannot be opened", [] { desk().devices.front().openable = false; },
         CellReadEnd::ReaderUnreachable},
        {"write fails, reader gone for the retry", dropsOutOnce, CellReadEnd::ReaderUnreachable},
        {"read error twice",
         [] {
             desk().faults = {{1, {Fault::ReadError}}, {2, {Fault::ReadError}}};
         },
         CellReadEnd::ReaderUnreachable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh desk for each row brings back the reader and the card that an earlier plan took
        // away and starts the exchange count again.
        putNumberedCard();
        c.plan();
        EXPECT_EQ(ReadCellReporting(connection, 0x04, ReaderUse::OpenForEachAccess), c.end);
        // ValueRead holds text exactly when the read was answered, so the other two ends leave it
        // empty.
        EXPECT_EQ(connection.ValueRead.empty(), c.end != CellReadEnd::Answered);
        desk().beforeCall = nullptr;
        EXPECT_EQ(desk().openHandles(), 0);
    }
}

// A write sends its command once, waits up to 100 ms for the reply and never
// looks at it: only a read-back tells whether the card took the value.
TEST_F(CellAccess, WriteSendsOnceAndWaitsForNoMoreThanItsReply)
{
    // Silence costs the full 100 ms and is not followed by a second command. The third and fourth
    // rows show why the reply proves nothing: in one the cell keeps its value though a reply came
    // at once, in the other the reply is wrong though the cell took the value.
    const struct {
        const char* name;
        desk::PlannedFault fault;
        std::string cellAfter;
        long long waitedMs;
    } cases[] = {
        {"answered", {Fault::None}, "ABCD1234", 0},
        {"silent", {Fault::Silent}, "30300000", 100},
        {"card does not take it", {Fault::Ignored}, "30300000", 0},
        {"wrong reply", {Fault::WrongReply}, "ABCD1234", 0},
    };
    for (const auto& c : cases) {
        // The exchange count runs on through the rows, so the fault is planned for the next
        // exchange and not for exchange 1.
        desk().faults = {{desk().exchanges + 1, c.fault}};
        // The cell gets its old value back, or a row whose write is not taken would find ABCD1234
        // from the row before.
        desk().card->setCell(0x30, "30300000");
        const int exchangesBefore = desk().exchanges;
        desk().virtualMs = 0;
        connection.CellToWrite = "30";
        connection.ValueToWrite = "ABCD1234";
        WriteCell(connection, Sender::SimpleWriteButton);
        EXPECT_EQ(desk().card->cellText(0x30), c.cellAfter) << c.name;
        EXPECT_EQ(desk().exchanges - exchangesBefore, 1) << c.name;
        EXPECT_EQ(desk().virtualMs, c.waitedMs) << c.name;
        EXPECT_EQ(desk().openHandles(), 0) << c.name;
    }
}

TEST_F(CellAccess, ShortReplyGivesTheDigitsThatCame)
{
    // The count of delivered bytes starts at the report's first byte, and the cell's bytes start
    // at index 5. So 5 bytes give no digits, 6 give the first two and 9 give all eight. With 64
    // bytes the value still ends after eight digits.
    const struct {
        int delivered;
        std::string value;
    } cases[] = {{5, ""}, {6, "04"}, {7, "0404"}, {8, "040400"}, {9, "04040000"}, {64, "04040000"}};
    for (const auto& c : cases) {
        desk().faults = {{desk().exchanges + 1, {Fault::Short, c.delivered}}};
        connection.CellToRead = "04";
        ReadCell(connection, Sender::SimpleReadButton);
        EXPECT_EQ(connection.ValueRead, c.value) << c.delivered << " bytes";
    }
}

// The verified write: through the registers and the two clicks, over the
// caller's reader or one opened for each access.
struct VerifiedWriteRow {
    const char* name;
    ReaderUse use;
    bool cardOnDesk;
    bool cellTakesWrites;
    // What WriteCellVerified is to return: true only when the read-back shows the value written.
    bool verified;
    int opens; // reader opens during the write and its read-back
};

class WriteCellVerifiedTest : public CellAccess, public ::testing::WithParamInterface<VerifiedWriteRow> {};

TEST_P(WriteCellVerifiedTest, ReadsTheCellBack)
{
    const VerifiedWriteRow& row = GetParam();
    if (!row.cardOnDesk)
        desk().takeCard();
    if (!row.cellTakesWrites)
        desk().writeProtectedCells = {0x10};
    if (row.use == ReaderUse::HeldOpenByCaller) {
        ASSERT_TRUE(ConnectReader(connection));
    }
    // Taken after ConnectReader, so that the caller's own open is not counted in row.opens.
    const int opensBefore = desk().count(Event::Open);

    EXPECT_EQ(WriteCellVerified(connection, 0x10, "1234", row.use), row.verified);
    EXPECT_EQ(connection.CellToWrite, "10");
    EXPECT_EQ(connection.CellToRead, "10");
    // The short value is filled to 12340000 before it is sent, and the read-back is compared with
    // the filled text; comparing with "1234" would fail on a good write.
    EXPECT_EQ(connection.ValueToWrite, "12340000");
    // A cell that refuses the write is still read without trouble and gives its numbered value,
    // 10100000. Without a card there is no value to compare.
    if (row.cardOnDesk) {
        EXPECT_EQ(connection.ValueRead, row.cellTakesWrites ? "12340000" : "10100000");
    }
    EXPECT_EQ(desk().count(Event::Open) - opensBefore, row.opens);
    EXPECT_EQ(connection.Device != nullptr, row.use == ReaderUse::HeldOpenByCaller);
    CloseReader(connection);
}

// With OpenForEachAccess the write and the read-back open the reader once each, which makes 2.
// Without a card the write is not repeated, so the single open is the read-back's retry. The names
// become part of the test names, for which GoogleTest takes no spaces.
INSTANTIATE_TEST_SUITE_P(
    Rows, WriteCellVerifiedTest,
    ::testing::Values(
        VerifiedWriteRow{"HeldOpen", ReaderUse::HeldOpenByCaller, true, true, true, 0},
        VerifiedWriteRow{"OpenedForEachAccess", ReaderUse::OpenForEachAccess, true, true, true, 2},
        VerifiedWriteRow{"CellKeepsItsValue", ReaderUse::HeldOpenByCaller, true, false, false, 0},
        // No card: the read is retried over a reopened reader and fails.
        VerifiedWriteRow{"NoCard", ReaderUse::HeldOpenByCaller, false, true, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The checked read: true only when the digits asked for came.
struct CheckedReadRow {
    const char* name;
    desk::PlannedFault fault;
    // Counted in hex digits and not in bytes: a whole cell is 8.
    std::size_t digitsNeeded;
    bool enough;
    std::string value;
};

class ReadCellCheckedTest : public CellAccess, public ::testing::WithParamInterface<CheckedReadRow> {};

TEST_P(ReadCellCheckedTest, SaysWhetherTheDigitsCame)
{
    const CheckedReadRow& row = GetParam();
    // Only the first exchange is faulty. A cut reply must not be retried, since a second exchange
    // would deliver the whole cell and ValueRead would not stay at 0404.
    desk().faults = {{1, row.fault}};
    EXPECT_EQ(ReadCellChecked(connection, 0x04, row.digitsNeeded, ReaderUse::OpenForEachAccess), row.enough);
    EXPECT_EQ(connection.CellToRead, "04");
    EXPECT_EQ(connection.ValueRead, row.value);
    EXPECT_EQ(connection.Device, nullptr);
}

// Seven delivered bytes hold 7 - 5 = 2 bytes of the cell, so four digits. That is enough when 4
// are needed and too few when 8 are, but the digits stay in ValueRead either way.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadCellCheckedTest,
    ::testing::Values(CheckedReadRow{"WholeCell", {}, 8, true, "04040000"},
                      CheckedReadRow{"ShortReplyEnoughDigits", {Fault::Short, 7}, 4, true, "0404"},
                      CheckedReadRow{"ShortReplyTooFewDigits", {Fault::Short, 7}, 8, false, "0404"},
                      CheckedReadRow{"WrongReply", {Fault::WrongReply}, 1, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });
