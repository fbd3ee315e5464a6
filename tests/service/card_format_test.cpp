// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "card_service_fakes.h"
#include "desk_test.h"

#include "service/card_format.h"
#include "text/hex_text.h"

#include <functional>
#include <optional>

using namespace qtx;
using desk::Event;
using desk::Fault;

namespace {

// Formats a card full of old content in the simulated desk and checks the cells, the exact order
// of commands, the signal and the closed reader. A format writes each cell and reads it back
// before going on to the next, and signals only after the last one. The fixture holds the number
// text and the clock that format() hands over, so a test sets those, arranges any fault and then
// calls it. Tests that loop over cases reset the desk for each, so counts start afresh. This old
// content differs from every value a format writes, which makes an untouched cell recognisable.
constexpr const char* OldContent = "DEADBEEF";

desk::Card usedCard()
{
    desk::Card card;
    for (int address = 0; address < 128; ++address)
        card.setCell(address, OldContent);
    return card;
}

} // namespace

class CardFormat : public DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        desk().putCard(usedCard());
    }
    // The checks come before the base class tears down, so they see the reader as the test left
    // it.
    void TearDown() override
    {
        EXPECT_EQ(desk().openHandles(), 0);
        EXPECT_EQ(connection.Device, nullptr);
        DeskTest::TearDown();
    }

    OperationOutcome format() { return FormatCard(connection, CardNumberOfText(number), clock); }

    // Cells 00 .. lastCell hold the blank image with the given number and time.
    static void expectBlankImage(const std::string& numberCell, const std::string& timeCell,
                                 int lastCell = 0x7F)
    {
        for (int address = 0; address <= lastCell; ++address) {
            // Byte 0 of cell 04 names the last punch cell a readout goes to. With 05 there, a
            // blank card is read up to cell 05, found empty, and listed without punches.
            std::string expected = "00000000";
            if (address == 0x01)
                expected = timeCell;
            else if (address == 0x03)
                expected = numberCell;
            else if (address == 0x04)
                expected = "05000000";
            EXPECT_EQ(desk().card->cellText(address), expected) << "cell " << HexByte(address);
        }
    }

    SettableClock clock{{13, 45, 7, 500}};
    // The text of the card number field.
    std::string number = "0";
};

TEST_F(CardFormat, WritesAndVerifiesTheBlankImageThenSignals)
{
    // The number is written in base 200, low digit first: 12345 = 61 * 200 + 145, giving 91 then
    // 3D. The time is written as decimal digits after a zero byte, and milliseconds are dropped,
    // not rounded: 999 of them still give 00000000.
    const struct {
        std::string number;
        LocalTime time;
        std::string numberCell, timeCell;
    } cases[] = {
        {"0", {13, 45, 7, 500}, "00000000", "00134507"},
        {"1", {0, 0, 0, 999}, "01000000", "00000000"},
        {"199", {23, 59, 59, 0}, "C7000000", "00235959"},
        {"200", {9, 5, 1, 0}, "00010000", "00090501"},
        {"12345", {13, 45, 7, 0}, "913D0000", "00134507"},
        {"39999", {13, 45, 7, 0}, "C7C70000", "00134507"},
        {"40000", {13, 45, 7, 0}, "00000000", "00134507"},      // numbers 40000 apart are written alike
        {"2147483648", {13, 45, 7, 0}, "00000000", "00134507"}, // beyond 32 bits: counts 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("FCnum " + c.number);
        // The reset leaves no card in the desk, so a used one has to go in again before each
        // format.
        desk().reset();
        desk().putCard(usedCard());
        number = c.number;
        clock.set(c.time);

        format();

        expectBlankImage(c.numberCell, c.timeCell);
        auto expected = FormatCommands();
        expected.push_back(SignalSent);
        EXPECT_EQ(CommandsSent(), expected);
        // 128 cells with a write and a read each. The signal is among the commands sent but
        // doesn't count as an exchange.
        EXPECT_EQ(desk().exchanges, 256);
        EXPECT_EQ(desk().signals, 1);
        EXPECT_EQ(desk().openHandles(), 0);
    }
}

// The main window's field refuses a minus sign, but the operation takes the text
// it is given; the card must still get two base-200 digits (00..C7), never a byte
// a unit would misread.
TEST_F(CardFormat, NegativeNumberStillWritesBase200Digits)
{
    // Negative numbers wrap upwards by 40000: -5 becomes 39995 = 199 * 200 + 195, written C3 C7.
    // The lowest 32-bit number leaves 36352 = 181 * 200 + 152, written 98 B5.
    const struct {
        std::string number, numberCell;
    } cases[] = {
        {"-5", "C3C70000"},          // 39995
        {"-1", "C7C70000"},          // 39999
        {"-40000", "00000000"},      // 0
        {"-2147483648", "98B50000"}, // 36352
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("FCnum " + c.number);
        desk().reset();
        desk().putCard(usedCard());
        number = c.number;

        format();

        const std::string cell = desk().card->cellText(0x03);
        EXPECT_EQ(cell, c.numberCell);
        EXPECT_LE(HexByteAt(cell, 1), 0xC7);
        EXPECT_LE(HexByteAt(cell, 3), 0xC7);
        EXPECT_EQ(desk().signals, 1);
    }
}

// After a formatted card, the field steps on; past the largest number it takes,
// it stays.
TEST(NextCardNumber, StepsOnUpToTheLargestCardNumber)
{
    // Leading zeros are dropped and an empty field counts as 0. The largest 32-bit number has no
    // successor, so there is no next text.
    const struct {
        std::string number;
        std::optional<std::string> next;
    } cases[] = {
        {"007", "8"}, {"", "1"}, {"-5", "-4"}, {"2147483646", "2147483647"}, {"2147483647", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("FCnum '" + c.number + "'");
        EXPECT_EQ(NextCardNumber(c.number), c.next);
    }
}

// The number is the one handed over, the time that of the call.
TEST_F(CardFormat, NumberAndTimeAreTakenAtTheStart)
{
    number = "5";
    // The clock jumps to 14:00:00 while the format lets events run; cell 01 must still hold
    // 13:45:07.
    onEvents = [this] { clock.set(14, 0, 0); };
    EXPECT_EQ(format(), OperationOutcome::Done);
    // Without an event pass the clock would never have moved, and the check below would prove
    // nothing.
    ASSERT_GT(eventPasses, 0);
    expectBlankImage("05000000", "00134507");
}

TEST_F(CardFormat, StopsAtTheFirstCellThatDoesNotReadBack)
{
    // Exchanges count from 1: cell n is written in exchange 2n + 1 and read back in 2n + 2. So 2 *
    // 0x40 + 1 is the write of cell 40, and 256 the read of cell 7F. A wrong reply or wrong
    // content ends the format at once; only a missing reply is asked for again.
    const struct {
        const char* name;
        std::function<void()> arrange;
        int failedCell;
        bool retried; // an empty read reply is asked once more
        bool cardStays;
    } cases[] = {
        {"no card", [] { desk().takeCard(); }, 0x00, true, false},
        {"cell 40 ignores the write", [] { desk().faults[2 * 0x40 + 1] = {Fault::Ignored}; }, 0x40, false,
         true},
        {"cell 7F write-protected", [] { desk().writeProtectedCells = {0x7F}; }, 0x7F, false, true},
        {"card taken at the last exchange", [] { desk().cardChanges[256] = std::nullopt; }, 0x7F, true,
         false},
        {"wrong reply to the last read", [] { desk().faults[256] = {Fault::WrongReply}; }, 0x7F, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desk().reset();
        desk().putCard(usedCard());
        // Has to follow putCard, or the case without a card would get one back.
        c.arrange();
        number = "12";

        EXPECT_EQ(format(), OperationOutcome::NotDone);

        // The commands end with the read of the failed cell, so nothing is written beyond it.
        // Without a card that makes three exchanges: write 00, read 00, read 00 again.
        auto expected = FormatCommands(c.failedCell);
        if (c.retried)
            expected.emplace_back(0x01, c.failedCell);
        EXPECT_EQ(CommandsSent(), expected);
        EXPECT_EQ(desk().exchanges, static_cast<int>(expected.size()));
        EXPECT_EQ(desk().signals, 0);
        EXPECT_EQ(desk().openHandles(), 0);
        if (c.cardStays) {
            // Cells before the failed one keep the new image and those after it the old content.
            // The failed cell itself is left out, since it differs by case: an ignored write
            // leaves it old, a wrong reply to the read leaves it new.
            expectBlankImage("0C000000", "00134507", c.failedCell - 1);
            for (int address = c.failedCell + 1; address < 128; ++address)
                EXPECT_EQ(desk().card->cellText(address), OldContent) << "cell " << HexByte(address);
        }
    }
}

TEST_F(CardFormat, WithoutAReaderNothingHappens)
{
    desk().devices.clear();
    desk().addDevice(0x2047, 0x0302, "/dev/hidraw1"); // same maker, another product
    number = "12";

    EXPECT_EQ(format(), OperationOutcome::NoReader);

    // A device with another product number isn't even opened to try it.
    EXPECT_EQ(desk().count(Event::Open), 0);
    EXPECT_EQ(desk().exchanges, 0);
    EXPECT_EQ(desk().signals, 0);
}
