// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "gui_fixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

using namespace qtx;

namespace {

// Drives the real windows through a simulated desk and a settable clock, then compares the
// widgets' state with what reached the card. Each test builds its own Windows, so no window state
// passes from one to the next. The card goes into the desk before the click that writes it, and
// the clock is set before the tick that shows it. Two tests wait for the event loop to run the
// timer; the countdown test calls the tick itself, so every second is exact.
QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class UnitWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clockShowsTheTimeOnceTheLoopRuns();
    void setupShowsTheMonitorCentredAndSized();
    void countdownSignalsOnceAndHides();
    void commandCardSignalsWhenTheWordReadsBack();
};

void UnitWindowTest::clockShowsTheTimeOnceTheLoopRuns()
{
    Windows w;
    // Nothing has let the event loop run yet, so the label still holds its initial text; only the
    // wait below lets the first tick happen.
    QCOMPARE(w.control<QLabel>("ClockPanel")->text(), QString("00:00:00"));
    QTRY_COMPARE_WITH_TIMEOUT(w.control<QLabel>("ClockPanel")->text(), QString("10:15:30"), 200);
    auto* timer = w.main.findChild<QTimer*>("MainTimer");
    QCOMPARE(timer->interval(), 620); // 1020 - 400 ms: just after the next change of second
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
}

void UnitWindowTest::setupShowsTheMonitorCentredAndSized()
{
    Windows w;
    w.main.move(0, 200); // room all round for the monitor to be centred
    // The move has to take effect before the centres are compared further down.
    QApplication::processEvents();
    QCOMPARE(w.control("SetUnitGB")->size(), QSize(280, 193));
    theDesk().putCard(desk::Card{});
    w.clock.set({12, 34, 56, 0});
    // The wait lets a real tick pick up the new time before the click. The setup time follows from
    // it: 12:34:56 plus four seconds gives 12:35:00.
    QTRY_COMPARE(w.control<QLabel>("ClockPanel")->text(), QString("12:34:56"));
    w.click("SetAsControl");

    QVERIFY(w.monitor.isVisible());
    QCOMPARE(w.monitor.size(), QSize(280, 213));
    // Centres are whole pixels, so an odd difference in size may leave them one apart.
    QVERIFY((w.monitor.geometry().center() - w.main.frameGeometry().center()).manhattanLength() <= 1);
    QCOMPARE(w.control<QLabel>("UnitName")->text(), QString("Control 31"));
    QCOMPARE(w.control<QLabel>("UnitName")->height(), 53);
    QCOMPARE(w.control<QLabel>("UnitName")->font().pointSize(), 17);
    QCOMPARE(w.control<QLabel>("CountDown")->font().pointSize(), 71);
    QCOMPARE(w.control<QLabel>("CountDown")->text(), QString("3"));
    QCOMPARE(textColour(w.control<QLabel>("CountDown")), QColor(255, 255, 0));
    QCOMPARE(w.control<QLabel>("UnitTime")->text(), QString("12:35:00"));
    QCOMPARE(w.control<QLabel>("UnitTime")->height(), 65);
    // 1F is control 31, followed by the digits of 12:35:00, the same time the monitor shows.
    QCOMPARE(theDesk().card->cellText(0x05), std::string("1F123500"));
    QCOMPARE(w.control<QLineEdit>("CNumber")->text(), QString("32"));
    // The number has stepped on to 32 and is selected, so typing replaces it.
    QCOMPARE(w.control<QLineEdit>("CNumber")->selectedText(), QString("32"));
}

void UnitWindowTest::countdownSignalsOnceAndHides()
{
    Windows w;
    theDesk().putCard(desk::Card{});
    w.clock.set({10, 15, 30, 0});
    // Called by name in the same thread, the slot runs before this returns, and the label can be
    // compared at once.
    QMetaObject::invokeMethod(&w.main, "MainTimerTimer");
    QCOMPARE(w.control<QLabel>("ClockPanel")->text(), QString("10:15:30"));
    w.click("SetAsFinish");
    QCOMPARE(w.control<QLabel>("UnitName")->text(), QString("Finish"));

    const char* expected[] = {"3", "2", "1", "0"};
    // The card was set at :30, so :34 is the zero point: :31 shows 3 and :34 shows 0.
    for (int second = 31; second <= 34; ++second) {
        w.clock.set({10, 15, second, 20});
        QMetaObject::invokeMethod(&w.main, "MainTimerTimer");
        QCOMPARE(w.control<QLabel>("CountDown")->text(), QString(expected[second - 31]));
    }
    QCOMPARE(textColour(w.control<QLabel>("CountDown")), QColor(0, 255, 0));
    // The count covers the click and the four ticks together; the tick at :35 must hide the
    // monitor without adding another.
    QCOMPARE(theDesk().signals, 1);
    QVERIFY(w.monitor.isVisible());
    w.clock.set({10, 15, 35, 20});
    QMetaObject::invokeMethod(&w.main, "MainTimerTimer");
    QVERIFY(!w.monitor.isVisible());
    QCOMPARE(theDesk().signals, 1);
}

void UnitWindowTest::commandCardSignalsWhenTheWordReadsBack()
{
    Windows w;
    theDesk().putCard(desk::Card{});
    w.click("ActiveOn");
    w.click("ActiveOff");
    // The second click overwrote the word of the first, so only the switch-off word is left, while
    // both writes signalled.
    QCOMPARE(theDesk().card->cellText(0x04), std::string("03030303"));
    QCOMPARE(theDesk().signals, 2);
    theDesk().takeCard();
    // With the card gone the word can't read back, so the count stays at 2 and the reader is still
    // closed afterwards.
    w.click("BatCheck");
    QCOMPARE(theDesk().signals, 2);
    QCOMPARE(theDesk().openHandles(), 0);
}

QTEST_MAIN(UnitWindowTest)
#include "unit_window_test.moc"
