// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// How the program learns whether the reader is there: from every ConnectReader,
// and from the idle check, which lists only the reader's IDs and opens and closes
// it without a word to it.
#include "desk_test.h"
#include "row_name.h"
#include "run_policies.h"

#include "card/cell_access.h"
#include "gate/gated_operations.h"
#include "reader/reader_device.h"
#include "reader/reader_presence.h"
#include "reader/reader_status.h"

#include <string>
#include <vector>

using namespace qtx;
using desk::Event;

namespace {

struct DeskCase {
    std::string name;
    std::vector<desk::HidDevice> devices;
    bool enumerationFails;
    ReaderStatus expected;
};

void PrintTo(const DeskCase& c, std::ostream* out)
{
    *out << c.name;
}

const desk::HidDevice Mouse{0x046D, 0xC52B, "/dev/hidraw1", true};
const desk::HidDevice OtherProduct{0x2047, 0x0302, "/dev/hidraw2", true};
const desk::HidDevice Reader{0x2047, 0x0301, "/dev/hidraw0", true};
const desk::HidDevice DeniedReader{0x2047, 0x0301, "/dev/hidraw0", false};
const desk::HidDevice SecondReader{0x2047, 0x0301, "/dev/hidraw3", true};

const DeskCase deskCases[] = {
    {"NoDeviceAtAll", {}, false, ReaderStatus::NotFound},
    {"EnumerationFails", {Reader}, true, ReaderStatus::NotFound},
    {"OnlyOtherDevicesEvenOfTheSameMaker", {Mouse, OtherProduct}, false, ReaderStatus::NotFound},
    {"ReaderAlone", {Reader}, false, ReaderStatus::Ready},
    {"ReaderAfterOtherDevices", {Mouse, OtherProduct, Reader}, false, ReaderStatus::Ready},
    {"ReaderThatCannotBeOpened", {Mouse, DeniedReader}, false, ReaderStatus::CannotOpen},
    // The same reader as ConnectReader's: the first listed, whatever comes after.
    {"FirstReaderCannotBeOpenedSecondCould", {DeniedReader, SecondReader}, false, ReaderStatus::CannotOpen},
};

class ReaderStatusOnDesk : public DeskTest, public ::testing::WithParamInterface<DeskCase> {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        desk().devices = GetParam().devices;
        desk().enumerationFails = GetParam().enumerationFails;
        connection.readerStatus.setListener([this](ReaderStatus s) { told.push_back(s); });
    }
    std::vector<ReaderStatus> told;
};

} // namespace

// The idle check and an operation's ConnectReader judge every desk alike, and
// both tell the listener.
TEST_P(ReaderStatusOnDesk, CheckAndConnectAgree)
{
    const ReaderStatus expected = GetParam().expected;
    EXPECT_EQ(LookForReader(), expected);
    EXPECT_TRUE(CheckReaderStatus(gate));
    EXPECT_EQ(connection.readerStatus.status(), expected);

    EXPECT_EQ(ConnectReader(connection), expected == ReaderStatus::Ready);
    CloseReader(connection);
    EXPECT_EQ(told, (std::vector<ReaderStatus>{expected, expected}));
    EXPECT_EQ(desk().openHandles(), 0);

    // Both list by the reader's IDs, never every device.
    std::vector<std::pair<int, int>> asked;
    for (const Event& e : desk().log)
        if (e.kind == Event::Enumerate)
            asked.emplace_back(e.vendorId, e.productId);
    const std::pair<int, int> readerIds{0x2047, 0x0301};
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>(3, readerIds)));
}

INSTANTIATE_TEST_SUITE_P(Desks, ReaderStatusOnDesk, ::testing::ValuesIn(deskCases), RowName());

class ReaderStatusCheck : public DeskTest {};

TEST_F(ReaderStatusCheck, ListsOnlyTheReaderAndOpensAndClosesItWithoutAWord)
{
    desk().devices = {Mouse, OtherProduct, Reader};
    desk().putCard(cardWith({{0x04, "05000000"}}));
    ASSERT_TRUE(CheckReaderStatus(gate));

    ASSERT_EQ(desk().log.size(), 3u);
    const Event& listed = desk().log[0];
    EXPECT_EQ(listed.kind, Event::Enumerate);
    EXPECT_EQ(listed.vendorId, 0x2047);
    EXPECT_EQ(listed.productId, 0x0301);
    EXPECT_EQ(desk().log[1].kind, Event::Open);
    EXPECT_EQ(desk().log[1].path, Reader.path);
    EXPECT_EQ(desk().log[2].kind, Event::Close);
    EXPECT_EQ(desk().log[2].handle, desk().log[1].handle);
    EXPECT_EQ(desk().exchanges, 0);
    EXPECT_EQ(desk().signals, 0);
    EXPECT_EQ(eventPasses, 0); // nothing else can run in the middle of a check
    EXPECT_EQ(connection.Device, nullptr);
    EXPECT_EQ(desk().openHandles(), 0);

    // A reader that cannot be opened leaves nothing to close.
    desk().devices = {DeniedReader};
    desk().log.clear();
    ASSERT_TRUE(CheckReaderStatus(gate));
    ASSERT_EQ(desk().log.size(), 2u);
    EXPECT_EQ(desk().log[1].kind, Event::OpenFailed);
    EXPECT_EQ(connection.readerStatus.status(), ReaderStatus::CannotOpen);
}

// A check that falls due while an operation lets events run is skipped: it never
// nests, and the operation's reader is left alone.
TEST_F(ReaderStatusCheck, IsSkippedWhileAReaderOperationRuns)
{
    desk().devices = {Mouse, Reader};
    std::vector<bool> looked;
    onEvents = [&] {
        const std::size_t before = desk().log.size();
        looked.push_back(CheckReaderStatus(gate));
        EXPECT_EQ(desk().log.size(), before);
    };
    gate.run(
        [&] {
            ASSERT_TRUE(ConnectReader(connection));
            EXPECT_NE(connection.Device, nullptr);
            connection.letEventsRun(); // as an operation does while it waits for a reply
            CloseReader(connection);
        },
        qtx::test::QueueWaitingForLock);
    EXPECT_EQ(looked, std::vector<bool>{false});

    desk().devices.clear();
    EXPECT_TRUE(CheckReaderStatus(gate));
    EXPECT_EQ(connection.readerStatus.status(), ReaderStatus::NotFound);
}

// Every operation opens the reader through ConnectReader, so the permanent
// reader's poll (one read with the hidden Read button) tells the status too.
TEST_F(ReaderStatusCheck, ThePollTellsWhatItFound)
{
    std::vector<ReaderStatus> told;
    connection.readerStatus.setListener([&](ReaderStatus s) { told.push_back(s); });
    EXPECT_EQ(connection.readerStatus.status(), ReaderStatus::Unknown);
    desk().putCard(cardWith({{0x04, "05000000"}}));
    const auto poll = [this] {
        connection.CellToRead = "04";
        ReadCell(connection, Sender::SimpleReadButton);
    };
    poll();
    EXPECT_EQ(connection.ValueRead, "05000000");
    desk().devices = {DeniedReader};
    poll();
    desk().devices.clear();
    poll();
    EXPECT_EQ(told, (std::vector<ReaderStatus>{ReaderStatus::Ready, ReaderStatus::CannotOpen,
                                               ReaderStatus::NotFound}));
    EXPECT_EQ(connection.readerStatus.status(), ReaderStatus::NotFound);
}
