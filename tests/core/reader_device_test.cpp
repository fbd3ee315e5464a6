// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "desk_test.h"

#include "reader/exchange.h"
#include "reader/reader_device.h"
#include "reader/reader_frame.h"

using namespace qtx;
using desk::Event;

class Connection : public DeskTest {
protected:
    // Lists the paths in the order they were tried, failed opens included, so a test can also see
    // that a reader was left alone.
    std::vector<std::string> openedPaths() const
    {
        std::vector<std::string> paths;
        for (const Event& e : desk().log)
            if (e.kind == Event::Open || e.kind == Event::OpenFailed)
                paths.push_back(e.path);
        return paths;
    }
};

TEST_F(Connection, NoDeviceAtAllFails)
{
    // Two ways to find nothing: an empty device list, and an enumeration that itself fails. The
    // reset between them keeps the second from resting on the emptied list.
    desk().devices.clear();
    EXPECT_FALSE(ConnectReader(connection));
    EXPECT_EQ(connection.Device, nullptr);

    desk().reset();
    desk().enumerationFails = true;
    EXPECT_FALSE(ConnectReader(connection));
}

TEST_F(Connection, OpensTheReaderAndReopensOnASecondCall)
{
    ASSERT_TRUE(ConnectReader(connection));
    ASSERT_NE(connection.Device, nullptr);
    EXPECT_EQ(desk().count(Event::NonBlocking), 1);
    // A second call does not reuse the open reader: it closes the old handle and opens a new one,
    // so one handle is open afterwards and none leaks.
    ASSERT_TRUE(ConnectReader(connection));
    EXPECT_EQ(desk().count(Event::Close), 1);
    EXPECT_EQ(desk().openHandles(), 1);
    CloseReader(connection);
    EXPECT_EQ(connection.Device, nullptr);
    EXPECT_EQ(desk().openHandles(), 0);
}

TEST_F(Connection, ListsOnlyTheReadersIdsAndOpensTheFirstReaderListed)
{
    // The own list replaces the default one. Two entries carry both ids, and the first of them is
    // opened; the entry with product 0x0302 shows that the maker's id alone is not enough.
    desk().devices.clear();
    desk().addDevice(0x046D, 0xC52B, "/dev/hidraw0");
    desk().addDevice(0x2047, 0x0302, "/dev/hidraw1"); // same maker, other product
    desk().addDevice(0x2047, 0x0301, "/dev/hidraw2");
    desk().addDevice(0x2047, 0x0301, "/dev/hidraw3");
    desk().addDevice(0x1234, 0x0001, "/dev/hidraw4");

    ASSERT_TRUE(ConnectReader(connection));
    EXPECT_EQ(openedPaths(), std::vector<std::string>{"/dev/hidraw2"});
    ASSERT_EQ(desk().count(Event::Enumerate), 1);
    // The ids are already passed to the enumeration, the first call in the log.
    EXPECT_EQ(desk().log[0].vendorId, 0x2047);
    EXPECT_EQ(desk().log[0].productId, 0x0301);
    CloseReader(connection);
}

TEST_F(Connection, OnlyTheFirstReaderListedIsTried)
{
    desk().devices.clear();
    // A first reader that will not open ends the attempt, although the second one could be opened.
    // The path list shows that hidraw1 was not even tried.
    desk().addDevice(0x2047, 0x0301, "/dev/hidraw0", /*openable=*/false);
    desk().addDevice(0x2047, 0x0301, "/dev/hidraw1");
    EXPECT_FALSE(ConnectReader(connection));
    EXPECT_EQ(connection.Device, nullptr);
    EXPECT_EQ(openedPaths(), std::vector<std::string>{"/dev/hidraw0"});
}

TEST_F(Connection, SignalWritesTheFixedReportAndLeavesNoReaderOpen)
{
    ASSERT_TRUE(ConnectReader(connection)); // an operation still holds the reader
    // SignalReader works on a connection that is already open and gives up that reader too, so an
    // operation that goes on afterwards has to connect again. It reads no reply, hence the zero
    // Read events.
    SignalReader(connection);
    EXPECT_EQ(connection.Device, nullptr);
    EXPECT_EQ(desk().openHandles(), 0);
    const auto reports = desk().writtenReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], desk::Report(SignalReport.begin(), SignalReport.end()));
    EXPECT_EQ(desk().count(Event::Read), 0);
    EXPECT_EQ(desk().signals, 1);
}

TEST_F(Connection, SignalWithoutReaderDoesNothing)
{
    desk().devices.clear();
    SignalReader(connection);
    EXPECT_TRUE(desk().writtenReports().empty());
    CloseReader(connection); // closing with no reader open is harmless
    EXPECT_EQ(desk().count(Event::Close), 0);
}

TEST_F(Connection, ExchangeWithoutReaderSendsNothing)
{
    // The payload is a read command for cell 04. ExchangeFrame does not open a reader by itself:
    // with none open it returns empty text, the same as for silence.
    const std::uint8_t payload[] = {0x01, 0x04};
    EXPECT_EQ(ExchangeFrame(connection, payload, 2, 50), "");
    EXPECT_TRUE(desk().writtenReports().empty());
}

TEST_F(Connection, ExchangeRendersTheReadersReplyOrNothingOnSilence)
{
    desk().putCard(cardWith({{0x04, "12345678"}}));
    ASSERT_TRUE(ConnectReader(connection));
    const std::uint8_t payload[] = {0x01, 0x04};
    // Seven bytes at three characters each make the 21 compared: FD, the command, the address and
    // the four bytes of the cell. What follows in the report is not looked at.
    EXPECT_EQ(ExchangeFrame(connection, payload, 2, 50).substr(0, 21), "FD 01 04 12 34 56 78 ");
    desk().takeCard();
    EXPECT_EQ(ExchangeFrame(connection, payload, 2, 50), "");
    // The 50 ms come from the silent exchange alone; the answered one added no waiting.
    EXPECT_EQ(desk().virtualMs, 50);
    CloseReader(connection);
}
