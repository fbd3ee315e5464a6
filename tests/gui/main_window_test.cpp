#include "gui_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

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
};

void MainWindowTest::startsWithTheDesignValues()
{
    Windows w;
    QCOMPARE(w.main.windowTitle(), QString("QTX basic"));
    QCOMPARE(w.main.size(), QSize(766, 203));
    QCOMPARE(w.control<QLineEdit>("FCnum")->text(), QString("0"));
    QCOMPARE(w.control<QLineEdit>("CNumber")->text(), QString("31"));
    QVERIFY(!w.control<QCheckBox>("FCinc")->isChecked());
    QVERIFY(w.control<QCheckBox>("IncrementCB")->isChecked());
    QVERIFY(w.control<QRadioButton>("QTXecFormat")->isChecked());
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
        QVERIFY2(control, name);
        QVERIFY2(!control->isVisible(), name);
    }
}

void MainWindowTest::controlsHaveAccessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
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
    QWidget* widget = control.startsWith("Form1/") ? w.punchList.findChild<QWidget*>(control.mid(6))
                                                   : w.control(control.toLatin1().constData());
    QVERIFY(widget);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    if (control == "OpenReaderOut" || control.startsWith("Form1/"))
        QCOMPARE(widget->toolTip(), name);
}

void MainWindowTest::resizingWidensOnlyTheMiddleBox()
{
    Windows w;
    for (int width : {766, 1100, 800}) {
        w.main.resize(width, 203);
        QApplication::processEvents();
        QCOMPARE(w.main.width(), width);
        QCOMPARE(w.control("SpecCardGB")->width(), 230);
        QCOMPARE(w.control("CheckUnitsGB")->width(), 230);
        QCOMPARE(w.control("SetUnitGB")->width(), width - 2 * 230 - 2 * 5 - 2 * 8); // margins of 5, gaps of 8
    }
}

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
    QMetaObject::invokeMethod(w.control("SimpleWrite"), "click");
    QCOMPARE(w.control<QLineEdit>("CellToWrite")->text(), QString("04"));
    QCOMPARE(w.control<QLineEdit>("ValueToWrite")->text(), QString("07070000"));

    w.control<QLineEdit>("CellToRead")->setText("4");
    QMetaObject::invokeMethod(w.control("SimpleRead"), "click");
    QCOMPARE(w.control<QLineEdit>("ValueRead")->text(), QString("07070000"));
    QCOMPARE(desk::SimulatedDesk::instance().openHandles(), 0);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
