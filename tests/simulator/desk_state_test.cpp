// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// The shared state file's text, and what the desk does with a state: the reader
// unplugged under an open handle, replies that come in real time.
#include "desk_state.h"

#include "desk_test.h"

#include "card/card_memory.h"
#include "card/cell_access.h"
#include "reader/exchange.h"
#include "reader/reader_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <hidapi.h>

#include <string>

namespace {

using desk::DeskState;

// Builds a state with values set in every part but the reader's access, which stays as initial()
// gives it. The tests set readerPlugged themselves before they apply it.
DeskState busyState()
{
    DeskState state = DeskState::initial();
    // Put in front of the reader, so the reader is at index 1. After an unplug this device is the
    // one left at index 0.
    state.devices.insert(state.devices.begin(), {0x046D, 0xC52B, "/dev/hidraw1", true});
    state.readerPlugged = false;
    state.signals = 12;
    state.replyDelayUs = 2000;
    // A new card has all cells zero, which is why the text below starts its cells with "cell 00
    // 00000000".
    state.card.emplace();
    state.card->setCell(0x03, "22060000");
    state.card->setCell(0x7F, "ABCDEF01");
    return state;
}

TEST(DeskStateText, ReadsBackWhatItWrites)
{
    // Access is the one setting busyState() leaves alone, so a third state is needed to carry
    // "reader-access denied" through the round trip.
    DeskState denied = busyState();
    denied.readerOpenable = false;
    for (const DeskState& state : {DeskState::initial(), busyState(), denied})
        EXPECT_EQ(desk::ParseState(desk::FormatState(state)), state);

    // The round trip alone would pass with any layout, so the text itself is checked too: devices
    // in list order, the reader's device line kept even while unplugged, then the settings.
    const std::string text = desk::FormatState(denied);
    EXPECT_NE(
        text.find("\ndevice 046D:C52B /dev/hidraw1\ndevice 2047:0301 /dev/hidraw0\nreader unplugged\n"
                  "reader-access denied\nreply-delay-us 2000\nsignals 12\ncard present\ncell 00 00000000\n"),
        std::string::npos)
        << text;
    // 7F is the last of the 128 cells, with its address and value in upper-case hex.
    EXPECT_NE(text.find("\ncell 7F ABCDEF01\n"), std::string::npos);
}

TEST(DeskStateText, RefusesADamagedTextNamingTheLine)
{
    const std::string head = "reader plugged\nsignals 0\n";
    std::string fullCard = "card present\n";
    for (int a = 0; a < 128; ++a)
        fullCard += "cell " + qtx::CellAddressText(a) + " 00000000\n";
    // Errors found on one line carry its number. Those known only at the end of the text, a
    // required line left out or too few cells, carry none. The bad cells are the first address
    // past 7F, a digit that is not hex and a value of nine digits.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"", "the lines reader, signals and card are required"},
        {head, "the lines reader, signals and card are required"},
        {head + "card none\nreader unplugged\n", "line 4: reader given twice"},
        {head + "card none\ncolour red\n", "line 4: unknown setting \"colour\""},
        {head + "card maybe\n", "line 3: card is none or present"},
        {head + "card none\ncell 00 00000000\n", "line 4: cell lines come after \"card present\""},
        {head + "cell 00 00000000\ncard none\n", "line 3: cell lines come after"},
        {head + "card present\ncell 05 00000000\n", "a card needs all 128 cell lines, found 1"},
        {head + fullCard + "cell 05 12345678\n", "line 132: cell 05 given twice"},
        {head + "card present\ncell 80 00000000\n", "line 4: a cell is its address 00 to 7F"},
        {head + "card present\ncell 05 0000000G\n", "line 4: a cell is its address"},
        {head + "card present\ncell 05 000000000\n", "line 4: a cell is its address"},
        {head + "card none\ndevice 2047:0301\n", "line 4: a device is VVVV:PPPP"},
        {head + "card none\ndevice 2047-0301 /dev/hidraw0\n", "line 4: a device is VVVV:PPPP"},
        {"reader plugged\nsignals -1\ncard none\n", "line 2: signals is a count"},
        {head + "card none\nreply-delay-us 20000000\n", "line 4: reply-delay-us is a whole number"},
        {head + "card none\nreader-access maybe\n", "line 4: reader-access is allowed or denied"},
        {head + "reader-access denied\nreader-access allowed\ncard none\n",
         "line 4: reader-access given twice"},
    };
    for (const auto& c : cases) {
        try {
            desk::ParseState(c.text);
            // Reached only when ParseState did not throw. It records a failure without throwing,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted:\n" << c.text;
        } catch (const desk::StateError& error) {
            // Searched for anywhere in the message, so a case may give just its beginning.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << error.what() << "\nwanted: " << c.message;
        }
    }
    // Comments, blank lines and CR LF line ends are fine; a state written before
    // readers could be denied has them allowed.
    const DeskState old = desk::ParseState("# desk\r\n\r\nreader plugged\r\nsignals 3\r\ncard none\r\n");
    EXPECT_EQ(old.signals, 3);
    EXPECT_TRUE(old.readerOpenable);
}

// Adds nothing to DeskTest but a suite name. Each test gets a fresh desk and a connection that is
// not open yet.
class DeskUnderState : public DeskTest {};

TEST_F(DeskUnderState, AnUnpluggedReaderIsNotListedAndItsOpenHandleFails)
{
    // Each step changes the state and applies it again, since a change to state alone does not
    // reach the desk.
    DeskState state = busyState();
    state.readerPlugged = true;
    desk::ApplyState(state, desk());
    ASSERT_TRUE(qtx::ConnectReader(connection));
    EXPECT_EQ(desk().devices.size(), 2u);

    state.readerPlugged = false;
    desk::ApplyState(state, desk());
    // The state still holds two devices. The desk lists one, because ApplyState leaves out an
    // unplugged reader.
    ASSERT_EQ(desk().devices.size(), 1u);
    EXPECT_EQ(desk().devices[0].vendorId, 0x046D);
    // The card holds 22060000 in cell 03, so an empty value can only come from the lost device.
    connection.CellToRead = "03";
    qtx::ReadCell(connection, qtx::Sender::Caller);
    EXPECT_EQ(connection.ValueRead, "");
    EXPECT_EQ(connection.Device, nullptr); // the retry found no reader to open

    // A handle that lost its device stays dead when the reader comes back.
    state.readerPlugged = true;
    // The previous read left no device open, so this connect opens a new handle, the one that is
    // to go dead.
    desk::ApplyState(state, desk());
    ASSERT_TRUE(qtx::ConnectReader(connection));
    state.readerPlugged = false;
    desk::ApplyState(state, desk());
    // 01 asks for a read and 03 is the cell. The reply repeats both after its FD, as the last test
    // here shows.
    const std::uint8_t read03[] = {0x01, 0x03};
    // ExchangeFrame is called directly because ReadCell tries again with a newly opened reader,
    // which would hide a dead handle once the reader is back.
    EXPECT_EQ(qtx::ExchangeFrame(connection, read03, 2, 50), "");
    state.readerPlugged = true;
    desk::ApplyState(state, desk());
    EXPECT_EQ(qtx::ExchangeFrame(connection, read03, 2, 50), "");
    // The failed read is followed by a fresh look at the reader.
    const auto lastRead = std::find_if(desk().log.rbegin(), desk().log.rend(),
                                       [](const desk::Event& e) { return e.kind == desk::Event::Read; });
    // Must stop the test here, as the next line dereferences the iterator.
    ASSERT_NE(lastRead, desk().log.rend());
    // In hidapi -1 is an error and 0 a timeout, so this tells a dead handle from a reply that was
    // merely late.
    EXPECT_EQ(lastRead->result, -1);
    qtx::CloseReader(connection);
    EXPECT_EQ(desk().openHandles(), 0);
}

// As when the access rule is missing: every reader stays listed but none can be
// opened; other devices are not concerned, and a handle opened before stays good.
TEST_F(DeskUnderState, ADeniedReaderIsListedButCannotBeOpened)
{
    DeskState state = busyState();
    state.readerPlugged = true;
    state.readerOpenable = true;
    // A second reader with the same IDs, at the end of the list, shows that the denial covers each
    // reader and not just the first.
    state.devices.push_back({0x2047, 0x0301, "/dev/hidraw2", true});
    desk::ApplyState(state, desk());
    ASSERT_TRUE(qtx::ConnectReader(connection));

    state.readerOpenable = false;
    desk::ApplyState(state, desk());
    // The order is the other device, the first reader, the second reader. Denial changes the
    // openable flags and not the listing.
    ASSERT_EQ(desk().devices.size(), 3u);
    EXPECT_TRUE(desk().devices[0].openable);
    EXPECT_FALSE(desk().devices[1].openable);
    EXPECT_FALSE(desk().devices[2].openable);
    // The handle opened before the denial still reads the card.
    connection.CellToRead = "03";
    qtx::ReadCell(connection, qtx::Sender::Caller);
    EXPECT_EQ(connection.ValueRead, "22060000");

    // The old handle is given up first, so that connecting has to open a reader again and meets
    // the denial.
    qtx::CloseReader(connection);
    EXPECT_FALSE(qtx::ConnectReader(connection));
    // The status tells a reader that is listed but refused from one that is not there.
    EXPECT_EQ(connection.readerStatus.status(), qtx::ReaderStatus::CannotOpen);

    // Unplugged and plugged in again it is still denied, as the missing rule is.
    state.readerPlugged = false;
    // Applied while unplugged as well, so the desk really goes through the removal before the
    // reader returns.
    desk::ApplyState(state, desk());
    state.readerPlugged = true;
    desk::ApplyState(state, desk());
    EXPECT_FALSE(qtx::ConnectReader(connection));
    state.readerOpenable = true;
    desk::ApplyState(state, desk());
    EXPECT_TRUE(qtx::ConnectReader(connection));
    qtx::CloseReader(connection);
}

// As hidapi does: an ID of 0 matches any device, and a list with nothing in it is
// no list at all.
TEST_F(DeskUnderState, AListingHoldsOnlyTheIdsAskedFor)
{
    // Set on the desk directly, without a state. Two devices share a vendor and differ in product,
    // so each half of the ID can be tested alone.
    desk().devices = {{0x046D, 0xC52B, "/dev/hidraw1", true},
                      {0x2047, 0x0302, "/dev/hidraw2", true},
                      {0x2047, 0x0301, "/dev/hidraw0", true}};
    // Copies the paths out before the list is freed, because the strings belong to the list. The
    // list is freed on each call, or TearDown would report it.
    const auto listed = [](unsigned short vendor, unsigned short product) {
        std::vector<std::string> paths;
        hid_device_info* devices = hid_enumerate(vendor, product);
        for (hid_device_info* node = devices; node; node = node->next)
            paths.push_back(node->path);
        hid_free_enumeration(devices);
        return paths;
    };
    EXPECT_EQ(listed(0, 0), (std::vector<std::string>{"/dev/hidraw1", "/dev/hidraw2", "/dev/hidraw0"}));
    EXPECT_EQ(listed(0x2047, 0), (std::vector<std::string>{"/dev/hidraw2", "/dev/hidraw0"}));
    EXPECT_EQ(listed(0x2047, 0x0301), std::vector<std::string>{"/dev/hidraw0"});
    EXPECT_EQ(listed(0, 0xC52B), std::vector<std::string>{"/dev/hidraw1"});
    EXPECT_TRUE(listed(0x1234, 0x5678).empty());
    // The last event in the log is the enumeration that matched nothing, with the vendor it was
    // asked for.
    EXPECT_EQ(desk().log.back().result, 0); // nothing listed
    EXPECT_EQ(desk().log.back().vendorId, 0x1234);
}

TEST_F(DeskUnderState, TheProgramsChangesAreTakenBack)
{
    DeskState state = busyState();
    state.readerPlugged = true;
    desk::ApplyState(state, desk());
    // Write one cell and signal once, so that exactly two things differ from the state that was
    // applied.
    connection.CellToWrite = "04";
    connection.ValueToWrite = "05000000";
    qtx::WriteCell(connection, qtx::Sender::SimpleWriteButton);
    qtx::SignalReader(connection);

    // Carries the desk's changes back into the state, the opposite direction to ApplyState.
    desk::TakeChanges(state, desk());
    EXPECT_EQ(state.card->cellText(0x04), "05000000");
    // A cell the program did not touch keeps its value.
    EXPECT_EQ(state.card->cellText(0x7F), "ABCDEF01");
    // The count goes on from the 12 that busyState() set and does not start again at 0.
    EXPECT_EQ(state.signals, 13);
    EXPECT_TRUE(state.readerPlugged);
}

TEST_F(DeskUnderState, ARealTimeReplyLaterThanTheTimeoutWaitsForTheNextRead)
{
    desk().putCard(cardWith({{0x03, "22060000"}}));
    // Here the delay passes in real time: a timeout of 0 ms ends well before the reply, one of
    // 1000 ms well after it.
    desk().replyDelay = std::chrono::milliseconds(100);
    ASSERT_TRUE(qtx::ConnectReader(connection));
    const std::uint8_t read03[] = {0x01, 0x03};
    EXPECT_EQ(qtx::ExchangeFrame(connection, read03, 2, 0), ""); // not there yet
    // 21 characters are seven bytes of two digits and a space: FD, 01, 03 and the four bytes of
    // the cell. What follows them is not compared.
    EXPECT_EQ(qtx::ExchangeFrame(connection, read03, 2, 1000).substr(0, 21), "FD 01 03 22 06 00 00 ");
    EXPECT_EQ(qtx::ExchangeFrame(connection, read03, 2, 1000).substr(0, 21), "FD 01 03 22 06 00 00 ");
    qtx::CloseReader(connection);
    // The virtual clock has not moved, so the waiting above was real.
    EXPECT_EQ(desk().virtualMs, 0);
}

} // namespace
