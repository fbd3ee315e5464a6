// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "gui_fixture.h"
#include "test_cards.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QTableWidget>

using namespace qtx;

namespace {

// Drives the windows by clicks against the simulated desk and compares what reaches the card, the
// fields, the punch list and the clipboard. Each test builds its own Windows, whose constructor
// resets the desk, so a card must be put on the desk after that. This helper flattens the grid's
// first two columns to one string a row, in which a missing item and an empty text look the same.
QStringList rows(const QTableWidget* grid)
{
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 2; ++column)
            cells << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
        texts << cells.join('|');
    }
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared here.
class CardServiceWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formatCardNumbersTheCardAndStepsOn();
    void formatWithoutCardLeavesTheNumberSelected();
    void readCardShowsCopiesAndHidesThePunchList();
    void copyOfAnEmptyListKeepsTheClipboard();
};

void CardServiceWindowTest::formatCardNumbersTheCardAndStepsOn()
{
    Windows w;
    theDesk().putCard(TwoPunchCard());
    w.control<QLineEdit>("FCnum")->setText("12345");
    w.control<QCheckBox>("FCinc")->setChecked(true);
    w.click("SpeedButton1");

    QCOMPARE(theDesk().card->cellText(0x03), std::string("913D0000"));
    // The fixture's clock stands at 10:15:30.400: the cell gets 00, then 101530, and the
    // milliseconds are dropped.
    QCOMPARE(theDesk().card->cellText(0x01), std::string("00101530"));
    QCOMPARE(theDesk().card->cellText(0x04), std::string("05000000"));
    QCOMPARE(theDesk().signals, 1);
    QCOMPARE(w.control<QLineEdit>("FCnum")->text(), QString("12346"));
    QCOMPARE(theDesk().openHandles(), 0);
}

void CardServiceWindowTest::formatWithoutCardLeavesTheNumberSelected()
{
    Windows w;
    // A widget has the keyboard focus only in the active window, so the focus check at the end
    // needs this.
    QApplication::setActiveWindow(&w.main);
    w.control<QLineEdit>("FCnum")->setText("7");
    w.control<QCheckBox>("FCinc")->setChecked(true);
    w.click("SpeedButton1");
    QCOMPARE(theDesk().signals, 0);
    // FCinc is checked, yet the number stays at 7: it steps on only after a card was formatted.
    QCOMPARE(w.control<QLineEdit>("FCnum")->text(), QString("7"));
    QCOMPARE(w.control<QLineEdit>("FCnum")->selectedText(), QString("7"));
    QTRY_VERIFY(w.control<QLineEdit>("FCnum")->hasFocus());
}

void CardServiceWindowTest::readCardShowsCopiesAndHidesThePunchList()
{
    Windows w;
    w.main.move(0, 200); // room all round for the list to be centred
    theDesk().putCard(TwoPunchCard());
    w.click("CheckControls");

    QVERIFY(w.punchList.isVisible());
    // The list ends in a blank row, which the copy below leaves out.
    QCOMPARE(rows(w.punchList.grid()), (QStringList{"31|09:30:12", "Finish|09:34:15", "|"}));
    QCOMPARE(theDesk().signals, 1);
    // Centres are whole pixels, so rounding may put them one apart.
    QVERIFY((w.punchList.geometry().center() - w.main.frameGeometry().center()).manhattanLength() <= 1);

    // The main window has a SpeedButton1 too, and w.click() searches there first: it would format
    // the card instead of copying the list.
    QTest::mouseClick(w.punchList.findChild<QAbstractButton*>("SpeedButton1"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QString("31\t09:30:12\r\nFinish\t09:34:15\r\n"));

    QTest::mouseClick(w.punchList.findChild<QAbstractButton*>("SpeedButton2"), Qt::LeftButton);
    QVERIFY(!w.punchList.isVisible());
    QCOMPARE(rows(w.punchList.grid()).size(), 3); // hiding keeps the list
}

void CardServiceWindowTest::copyOfAnEmptyListKeepsTheClipboard()
{
    Windows w;
    desk::Card blank;
    blank.setCell(0x04, "05000000");
    theDesk().putCard(blank);
    w.click("CheckControls");
    QVERIFY(w.punchList.isVisible());
    QCOMPARE(rows(w.punchList.grid()), QStringList{"|"});

    // The marker text shows that the copy left the clipboard alone, rather than emptying it.
    QApplication::clipboard()->setText("kept");
    QTest::mouseClick(w.punchList.findChild<QAbstractButton*>("SpeedButton1"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
}

QTEST_MAIN(CardServiceWindowTest)
#include "card_service_window_test.moc"
