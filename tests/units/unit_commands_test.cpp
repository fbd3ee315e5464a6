#include "desk_test.h"

#include "units/unit_commands.h"

#include <string>

using namespace qtx;
using desk::Event;

class UnitCommands : public DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        desk().putCard(cardWith({{0x04, "05000000"}, {0x05, "1F101010"}}));
    }
    std::string cell(int address) const { return desk().card->cellText(address); }
};

TEST_F(UnitCommands, EachButtonWritesItsWordAndSignals)
{
    const struct {
        void (*click)(ReaderSession&);
        std::string word;
    } cases[] = {
        {ActiveOnClick, "02020000"},
        {ActiveOffClick, "03030303"},
        {BatCheckClick, "05050505"},
    };
    for (const auto& c : cases) {
        SetUp();
        c.click(session);
        EXPECT_EQ(cell(0x04), c.word);
        EXPECT_EQ(cell(0x05), "1F101010") << c.word; // only cell 04 is written
        EXPECT_EQ(desk().signals, 1) << c.word;
        EXPECT_EQ(desk().exchanges, 2) << c.word;
        // Write, read and signal each open and close the reader.
        EXPECT_EQ(desk().count(Event::Open), 3) << c.word;
        EXPECT_EQ(desk().count(Event::Close), 3) << c.word;
        EXPECT_EQ(session.Device, nullptr) << c.word;
    }
}

TEST_F(UnitCommands, OnThenOffOnOneCardSignalsTwiceAndLeavesOff)
{
    ActiveOnClick(session);
    ActiveOffClick(session);
    EXPECT_EQ(cell(0x04), "03030303");
    EXPECT_EQ(desk().signals, 2);

    // Pressed again on a card that already holds the word.
    ActiveOffClick(session);
    EXPECT_EQ(desk().signals, 3);
}

TEST_F(UnitCommands, NoSignalWhenTheWordDoesNotReadBack)
{
    // A setup card whose cell 04 does not take the write.
    desk().putCard(cardWith({{0x04, "00010000"}}));
    desk().writeProtectedCells = {0x04};
    ActiveOnClick(session);
    EXPECT_EQ(session.ValueRead, "00010000");
    EXPECT_EQ(desk().signals, 0);

    SetUp();
    desk().takeCard();
    BatCheckClick(session);
    EXPECT_EQ(session.ValueRead, "");
    EXPECT_EQ(desk().signals, 0);

    // Card taken between the write and the read.
    SetUp();
    desk().cardChanges[2] = std::nullopt;
    ActiveOffClick(session);
    EXPECT_EQ(desk().signals, 0);

    SetUp();
    desk().devices.clear();
    ActiveOnClick(session);
    EXPECT_EQ(desk().exchanges, 0);
    EXPECT_EQ(cell(0x04), "05000000");
    EXPECT_EQ(desk().signals, 0);
    EXPECT_EQ(desk().openHandles(), 0);
}
