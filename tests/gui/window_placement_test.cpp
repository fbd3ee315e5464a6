// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "gui_fixture.h"
#include "window_placement.h"

#include <QScreen>
#include <QTableWidget>
#include <QWindow>

using namespace qtx;

// Checks where the secondary windows appear relative to the main window, first as pure arithmetic
// on rectangles, then with the real windows on the current screen. Each _data method fills the
// table for the test of the same name, which runs once per row and fetches the columns by name.
// The screen tests move the main window first and click afterwards, since the position is judged
// against where the main window stands at that moment. The last test looks at window ownership
// instead of position.
class WindowPlacementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void staysInsideTheAreaCentredAsFarAsItCan_data();
    void staysInsideTheAreaCentredAsFarAsItCan();
    void punchListAndMonitorStayOnTheScreen_data();
    void punchListAndMonitorStayOnTheScreen();
    void punchListAndMonitorBelongToTheMainWindow();
};

void WindowPlacementTest::staysInsideTheAreaCentredAsFarAsItCan_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("topLeft");

    // A 1920 x 1040 area below a 40-pixel panel; the main window 766 x 203.
    QTest::newRow("room all round: centred")
        << QRect(500, 400, 766, 203) << QSize(225, 220) << QPoint(770, 391);
    // Centring would give y = 40 + (203 - 220) / 2, about 31, which is above the area, so y stops
    // at 40.
    QTest::newRow("owner at the top edge") << QRect(500, 40, 766, 203) << QSize(225, 220) << QPoint(770, 40);
    // The owner ends at 1080, the lower end of the area. Centred, the window would start near 868
    // and end below it, so y becomes 1080 - 220 = 860.
    QTest::newRow("owner at the bottom edge")
        << QRect(500, 877, 766, 203) << QSize(225, 220) << QPoint(770, 860);
    // Centred x is -600 + (766 - 280) / 2 = -357, held at 0; y needs no shift and stays centred at
    // 395.
    QTest::newRow("owner half off to the left")
        << QRect(-600, 400, 766, 203) << QSize(280, 213) << QPoint(0, 395);
    // Centred x would be 1943; the last one that fits is 1920 - 280 = 1640.
    QTest::newRow("owner half off to the right")
        << QRect(1700, 400, 766, 203) << QSize(280, 213) << QPoint(1640, 395);
    // Neither direction fits, so the top left corner wins and the overhang falls to the right and
    // below.
    QTest::newRow("window larger than the area")
        << QRect(500, 400, 766, 203) << QSize(2000, 1100) << QPoint(0, 40);
}

void WindowPlacementTest::staysInsideTheAreaCentredAsFarAsItCan()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, size);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CentredWithin(owner, size, QRect(0, 40, 1920, 1040)), topLeft);
}

void WindowPlacementTest::punchListAndMonitorStayOnTheScreen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("atTop");
    QTest::newRow("punch list, main window at the top") << "CheckControls" << true;
    QTest::newRow("punch list, main window at the bottom") << "CheckControls" << false;
    QTest::newRow("countdown, main window at the top") << "SetAsStart" << true;
    QTest::newRow("countdown, main window at the bottom") << "SetAsStart" << false;
}

// The windows as the program shows them: the main window pushed against an edge
// of the screen, the secondary window still wholly on it.
void WindowPlacementTest::punchListAndMonitorStayOnTheScreen()
{
    QFETCH(QString, button);
    QFETCH(bool, atTop);
    Windows w;
    const QRect area = w.main.screen()->availableGeometry();
    // QRect::bottom() is the last row inside, hence the + 1: with rows 40 to 1079 and a frame 203
    // high, the top is 877.
    w.main.move(area.left(), atTop ? area.top() : area.bottom() - w.main.frameGeometry().height() + 1);
    QApplication::processEvents();
    theDesk().putCard(desk::Card{});
    w.click(button.toLatin1());

    // The cast gives both branches the common type QWidget&, so the reference binds to the window
    // itself.
    QWidget& shown = button == "CheckControls" ? static_cast<QWidget&>(w.punchList) : w.monitor;
    QVERIFY(shown.isVisible());
    // The whole frame must fit, title bar included. In the failure text x and y count the frame,
    // width and height don't.
    QVERIFY2(area.contains(shown.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(shown.x())
                                                                  .arg(shown.y())
                                                                  .arg(shown.width())
                                                                  .arg(shown.height())));
    // Only the horizontal centre is compared, because the screen edge may push the window off
    // centre vertically.
    QVERIFY(qAbs(shown.frameGeometry().center().x() - w.main.frameGeometry().center().x()) <= 1);
}

// The window system keeps both above the main window, minimises them with it and
// gives them no taskbar entry of their own: it knows the main window as theirs.
void WindowPlacementTest::punchListAndMonitorBelongToTheMainWindow()
{
    Windows w;
    theDesk().putCard(desk::Card{});
    w.click("CheckControls");
    w.click("SetAsStart");
    for (QWidget* shown : {static_cast<QWidget*>(&w.punchList), static_cast<QWidget*>(&w.monitor)}) {
        // A failed check leaves the test here, so the window handle below is used only for a
        // window that has been shown.
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        QVERIFY2(shown->windowHandle()->transientParent() == w.main.windowHandle(),
                 qPrintable(shown->objectName()));
    }
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
