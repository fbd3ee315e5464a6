// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "gui_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleHints>
#include <QTimer>

#include <chrono>

using namespace qtx;

// Checks the main window from outside: its first appearance, its accessible names, its layout,
// what its number fields accept, and how clicks become operations on the simulated desk. Each test
// opens fresh Windows, which resets the desk, and only then puts a card on it or installs a hook.
// The click tests count the desk's exchanges and signals, since a click that was wrongly let
// through shows there even when the fields look right. A slot ending in _data fills the table for
// the test of the same name, which runs once a row.
class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsWithTheDesignValues();
    void hiddenRegistersAreNeverShown();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void resizingWidensOnlyTheMiddleBox();
    void numberFieldsTakeDigitsOnly_data();
    void numberFieldsTakeDigitsOnly();
    void cellButtonsReadAndWriteThroughTheRegisters();
    void clickDuringAnOperationIsDropped_data();
    void clickDuringAnOperationIsDropped();
    void doubleClickIsOneOperation_data();
    void doubleClickIsOneOperation();
};

void MainWindowTest::startsWithTheDesignValues()
{
    Windows w;
    QCOMPARE(w.main.windowTitle(), QString("QTX basic"));
    QCOMPARE(w.main.size(), QSize(766, 203));
    QCOMPARE(w.control<QLineEdit>("FCnum")->text(), QString("0"));
    QCOMPARE(w.control<QLineEdit>("CNumber")->text(), QString("31"));
    QVERIFY(!w.control<QCheckBox>("FCinc")->isChecked());
    // The two boxes start differently, and the click tests build on it: a control number steps on
    // by default, while a card number does so only after the test checks FCinc.
    QVERIFY(w.control<QCheckBox>("IncrementCB")->isChecked());
    QVERIFY(w.control<QRadioButton>("QTXecFormat")->isChecked());
    // The blank at the end belongs to the caption, and the comparison fails without it.
    QCOMPARE(w.control<QRadioButton>("QTXecFormat")->text(), QString("QTX event centre format "));
    QCOMPARE(w.control<QLabel>("ClockPanel")->text(), QString("00:00:00"));
    QCOMPARE(w.control<QAbstractButton>("PermanentReader")->text(), QString("Start"));
    QVERIFY(!w.control<QLineEdit>("ReaderFileName")->isEnabled());
    QVERIFY(!w.monitor.isVisible());
    QVERIFY(!w.punchList.isVisible());
    QCOMPARE(w.punchList.size(), QSize(225, 220));
}

void MainWindowTest::hiddenRegistersAreNeverShown()
{
    Windows w;
    for (const char* name : {"CellToRead", "ValueRead", "SimpleRead", "CellToWrite", "ValueToWrite",
                             "SimpleWrite", "Reader01", "Memo1"}) {
        QWidget* control = w.control(name);
        // control() returns null for a name that none of the three windows has, so this must come
        // before isVisible().
        QVERIFY2(control, name);
        QVERIFY2(!control->isVisible(), name);
    }
}

void MainWindowTest::controlsHaveAccessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // The names are those of windows just opened: 00:00:00 and Start are also what ClockPanel and
    // PermanentReader show at that moment. Both the main window and the punch list have a
    // SpeedButton1, so the prefix Form1/ marks the punch list's controls.
    const char* rows[][2] = {
        {"SpeedButton1", "Format Card"},
        {"CheckControls", "Read Card"},
        {"FCinc", "Increment"},
        {"FCnum", "Number"},
        {"SetAsControl", "Control"},
        {"CNumber", "Control number"},
        {"IncrementCB", "Increment"},
        {"SetAsClearing", "Clear"},
        {"SetAsStart", "Start"},
        {"SetAsFinish", "Finish"},
        {"BatCheck", "BatChk"},
        {"ActiveOn", "On"},
        {"ActiveOff", "Off"},
        {"PermanentReader", "Start"},
        {"ReaderFileName", "Result file"},
        {"OpenReaderOut", "Choose result file"},
        {"SIreaderFormat", "SI reader format"},
        {"ClockPanel", "00:00:00"},
        {"ReaderStatus", "Reader status"},
        {"Form1/SpeedButton1", "Copy"},
        {"Form1/SpeedButton2", "Hide"},
        {"UnitName", "UnitName"},
        {"CountDown", "3"},
        {"UnitTime", "UnitTime"},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

void MainWindowTest::controlsHaveAccessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    Windows w;
    // mid(6) cuts off the six characters of Form1/, which leaves the object name to look for in
    // the punch list alone.
    QWidget* widget = control.startsWith("Form1/") ? w.punchList.findChild<QWidget*>(control.mid(6))
                                                   : w.control(control.toLatin1().constData());
    QVERIFY(widget);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // These buttons carry the same text as their tooltip, so the two have to change together.
    if (control == "OpenReaderOut" || control.startsWith("Form1/"))
        QCOMPARE(widget->toolTip(), name);
}

void MainWindowTest::resizingWidensOnlyTheMiddleBox()
{
    Windows w;
    // Going back from 1100 to 800 shows that the middle box gives up width as well as taking it.
    for (int width : {766, 1100, 800}) {
        w.main.resize(width, 203);
        QApplication::processEvents();
        QCOMPARE(w.main.width(), width);
        QCOMPARE(w.control("SpecCardGB")->width(), 230);
        QCOMPARE(w.control("CheckUnitsGB")->width(), 230);
        // At 766 the middle box gets 766 - 460 - 10 - 16 = 280, at 1100 it gets 614 and at 800 it
        // gets 314.
        QCOMPARE(w.control("SetUnitGB")->width(), width - 2 * 230 - 2 * 5 - 2 * 8); // margins of 5, gaps of 8
    }
}

// Pasting and typing differ because a paste is judged as a whole, while keys are judged one at a
// time. For 256 in CNumber the paste is refused and leaves nothing, whereas typing gets 2 and 25
// accepted and loses only the 6.
void MainWindowTest::numberFieldsTakeDigitsOnly_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("afterPaste");  // a refused paste leaves the field empty
    QTest::addColumn<QString>("afterTyping"); // each refused key is left out
    QTest::newRow("FCnum refuses a minus") << "FCnum"
                                           << "-5"
                                           << ""
                                           << "5";
    QTest::newRow("FCnum refuses letters") << "FCnum"
                                           << "12a"
                                           << ""
                                           << "12";
    QTest::newRow("FCnum takes digits") << "FCnum"
                                        << "0042"
                                        << "0042"
                                        << "0042";
    QTest::newRow("CNumber takes 255") << "CNumber"
                                       << "255"
                                       << "255"
                                       << "255";
    QTest::newRow("CNumber refuses 256") << "CNumber"
                                         << "256"
                                         << ""
                                         << "25";
    QTest::newRow("CNumber refuses a minus") << "CNumber"
                                             << "-1"
                                             << ""
                                             << "1";
}

void MainWindowTest::numberFieldsTakeDigitsOnly()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, afterPaste);
    QFETCH(QString, afterTyping);
    Windows w;
    auto* edit = w.control<QLineEdit>(field.toLatin1().constData());
    // The fields open with 0 or 31 in them; without clearing, the pasted text would join that
    // number and be judged together with it.
    edit->clear();
    QApplication::clipboard()->setText(text);
    edit->paste();
    QCOMPARE(edit->text(), afterPaste);
    edit->clear();
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), afterTyping);
}

void MainWindowTest::cellButtonsReadAndWriteThroughTheRegisters()
{
    Windows w;
    desk::Card card;
    card.setCell(0x04, "05000000");
    desk::SimulatedDesk::instance().putCard(card);

    w.control<QLineEdit>("CellToWrite")->setText("4");
    w.control<QLineEdit>("ValueToWrite")->setText("0707");
    // The register buttons are hidden, so their click slot is called by name instead of through a
    // simulated mouse click.
    QMetaObject::invokeMethod(w.control("SimpleWrite"), "click");
    // The operation writes the completed forms back: the address 4 gets a leading zero, and 0707
    // is filled up with zeros on the right to eight digits.
    QCOMPARE(w.control<QLineEdit>("CellToWrite")->text(), QString("04"));
    QCOMPARE(w.control<QLineEdit>("ValueToWrite")->text(), QString("07070000"));

    w.control<QLineEdit>("CellToRead")->setText("4");
    QMetaObject::invokeMethod(w.control("SimpleRead"), "click");
    // ValueRead is a register of its own, so this value came back from the card, where it replaced
    // 05000000.
    QCOMPARE(w.control<QLineEdit>("ValueRead")->text(), QString("07070000"));
    QCOMPARE(desk::SimulatedDesk::instance().openHandles(), 0);
}

void MainWindowTest::clickDuringAnOperationIsDropped_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // exchanges and signals are the totals of the first operation alone; a second one that ran
    // would raise them. The column number names the field whose text must be numberAfter.
    QTest::addColumn<int>("exchanges");
    QTest::addColumn<int>("signals");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("numberAfter");

    // A double-click on Format Card formats and numbers one card, and the number
    // steps on once: no number is skipped.
    QTest::newRow("Format Card double-click") << "SpeedButton1"
                                              << "SpeedButton1" << 256 << 1 << "FCnum"
                                              << "6";
    QTest::newRow("Read Card during a format") << "SpeedButton1"
                                               << "CheckControls" << 256 << 1 << "FCnum"
                                               << "6";
    // A double-click on Control programs control 31 and steps on to 32, not 33.
    QTest::newRow("Control double-click") << "SetAsControl"
                                          << "SetAsControl" << 6 << 0 << "CNumber"
                                          << "32";
    QTest::newRow("On during a setup") << "SetAsControl"
                                       << "ActiveOn" << 6 << 0 << "CNumber"
                                       << "32";
}

// The second click of an operator's double-click comes while the first one's
// operation lets events run.
void MainWindowTest::clickDuringAnOperationIsDropped()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, exchanges);
    QFETCH(int, signals);
    QFETCH(QString, number);
    QFETCH(QString, numberAfter);

    Windows w;
    // In this test the name theDesk is a local reference and hides the function that the other
    // tests call.
    desk::SimulatedDesk& theDesk = desk::SimulatedDesk::instance();
    theDesk.putCard(desk::Card{});
    w.control<QLineEdit>("FCnum")->setText("5");
    w.control<QCheckBox>("FCinc")->setChecked(true);
    bool clicked = false;
    // Exchange 2 lies inside the first operation. The click is queued, not made here, so it
    // arrives when the operation lets events run, as an operator's would; the flag keeps it to one
    // click.
    theDesk.beforeExchange = [&](int exchange) {
        if (exchange == 2 && !clicked) {
            clicked = true;
            QMetaObject::invokeMethod(w.control(second.toLatin1()), "click", Qt::QueuedConnection);
        }
    };
    w.click(first.toLatin1());
    // A click still waiting in the queue is delivered now, so that it would show in the counts
    // below.
    QApplication::processEvents();

    // Had the hook not fired, the counts would match without a second click ever being made.
    QVERIFY(clicked);
    QCOMPARE(theDesk.exchanges, exchanges);
    QCOMPARE(theDesk.signals, signals);
    QCOMPARE(w.control<QLineEdit>(number.toLatin1())->text(), numberAfter);
    QVERIFY(!w.punchList.isVisible());
    QCOMPARE(theDesk.openHandles(), 0);
    // The card or unit must carry the number from before the step: 5 in cell 03, although FCnum
    // now shows 6, or 1F, which is 31, although CNumber shows 32.
    if (first == "SpeedButton1")
        QCOMPARE(theDesk.card->cellText(0x03), std::string("05000000"));
    else
        QCOMPARE(theDesk.card->cellText(0x05).substr(0, 2), std::string("1F"));
}

void MainWindowTest::doubleClickIsOneOperation_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("intervalMs"); // the system's double-click interval
    QTest::addColumn<int>("afterMs");    // the second click after the first
    QTest::addColumn<int>("operations");

    for (const char* button : {"SpeedButton1", "CheckControls", "SetAsControl", "SetAsClearing", "SetAsStart",
                               "SetAsFinish", "BatCheck", "ActiveOn", "ActiveOff"})
        QTest::newRow(button) << button << button << 400 << 399 << 1;
    // The interval's end is exclusive: 399 ms after the first click is still a double-click, 400
    // ms is a new one.
    QTest::newRow("again once the interval is over") << "SpeedButton1"
                                                     << "SpeedButton1" << 400 << 400 << 2;
    QTest::newRow("the system's own shorter interval") << "ActiveOn"
                                                       << "ActiveOn" << 100 << 150 << 2;
    // Only a repeat on the same button is dropped: 50 ms is well inside the interval, yet
    // ActiveOff runs.
    QTest::newRow("two buttons are two operations") << "ActiveOn"
                                                    << "ActiveOff" << 400 << 50 << 2;
}

// The first click's operation has ended before the second click comes: only the
// time between them tells a double-click.
void MainWindowTest::doubleClickIsOneOperation()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, intervalMs);
    QFETCH(int, afterMs);
    QFETCH(int, operations);

    // The interval belongs to the whole application, so the value found here is put back at the
    // end for the tests that follow.
    const int systemInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(intervalMs);
    Windows w;
    auto now = std::chrono::steady_clock::time_point() + std::chrono::hours(1);
    // The window reads the time through this reference, so adding to now moves its clock without
    // waiting. It must be set before the first click.
    w.main.setClickTime([&now] { return now; });
    theDesk().putCard(desk::Card{});

    w.click(first.toLatin1());
    const int exchangesOfOne = theDesk().exchanges;
    const int signalsOfOne = theDesk().signals;
    // With no exchanges in the first operation, the products below would all be 0 and would prove
    // nothing.
    QVERIFY(exchangesOfOne > 0);
    now += std::chrono::milliseconds(afterMs);
    w.click(second.toLatin1());
    // For ActiveOn followed by ActiveOff this also needs both operations to take the same number
    // of exchanges.
    QCOMPARE(theDesk().exchanges, operations * exchangesOfOne);
    QCOMPARE(theDesk().signals, operations * signalsOfOne);

    // A quick third click counts from the dropped second one; a deliberate one runs.
    now += std::chrono::milliseconds(intervalMs - 1);
    // With 400 and 399 ms this click comes 798 ms after the first but 399 ms after the second.
    // Measured from the first it would run; measured from the dropped one it does not.
    w.click(second.toLatin1());
    QCOMPARE(theDesk().exchanges, operations * exchangesOfOne);
    now += std::chrono::milliseconds(intervalMs);
    w.click(second.toLatin1());
    QCOMPARE(theDesk().exchanges, (operations + 1) * exchangesOfOne);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(systemInterval);
}

// Creates the QApplication that the widgets need and runs the slots. The moc file included after
// it holds the meta-object code, as the Q_OBJECT class is declared in a source file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
