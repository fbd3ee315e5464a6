// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// The permanent reader's Start and Stop keep the computer awake through the
// system's own logind inhibitor, on a system bus of the test's own with a mock
// logind on it; logind's list tells what is held.
#include "gui_fixture.h"

#include "system/keep_awake.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>

#include <memory>

using namespace qtx;

namespace {

// The windows as the program makes them, keeping the computer awake as the
// program does.
struct SystemKeepAwake : TestServices {
    SystemKeepAwake() { keepAwake = qtx::KeepComputerAwake; }
};
struct AwakeWindows : SystemKeepAwake, ProgramWindowSet {
    AwakeWindows() : ProgramWindowSet(services())
    {
        theDesk().reset();
        main.show();
    }
    void clickStartStop()
    {
        QTest::mouseClick(main.findChild<QAbstractButton*>("PermanentReader"), Qt::LeftButton);
    }
};

// logind's inhibitors, "what who mode" each.
QStringList inhibitors()
{
    const QDBusMessage reply = QDBusConnection::systemBus().call(
        QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                       "org.freedesktop.login1.Manager", "ListInhibitors"));
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {"no answer: " + reply.errorMessage()};
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    QStringList entries;
    list.beginArray();
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint user = 0, process = 0;
        list.beginStructure();
        list >> what >> who >> why >> mode >> user >> process;
        list.endStructure();
        entries << what + ' ' + who + ' ' + mode;
    }
    list.endArray();
    return entries;
}

const QStringList Held{"sleep:idle QTX basic block"};

} // namespace

class KeepAwakeWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void startHoldsSleepOffUntilStop();
    void windowsThatEndWhileRunningLetTheComputerSleep();

private:
    QProcess bus_;
};

void KeepAwakeWindowTest::initTestCase()
{
    bus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bus_.start("/usr/bin/python3", {QTX_MOCK_LOGIND});
    QVERIFY(bus_.waitForStarted());
    QVERIFY(bus_.waitForReadyRead(20000));
    const QByteArray address = bus_.readLine().trimmed();
    QVERIFY(address.startsWith("unix:"));
    // Before the program's first use of the system bus, which keeps its address.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
    QCOMPARE(inhibitors(), QStringList());
}

void KeepAwakeWindowTest::cleanupTestCase()
{
    bus_.closeWriteChannel();
    QVERIFY(bus_.waitForFinished(20000));
}

void KeepAwakeWindowTest::startHoldsSleepOffUntilStop()
{
    AwakeWindows w;
    QCOMPARE(inhibitors(), QStringList());
    for (int round = 0; round < 2; ++round) {
        w.clickStartStop();
        QCOMPARE(inhibitors(), Held);
        w.clickStartStop();
        // logind notices a closed inhibitor on its own time.
        QTRY_COMPARE(inhibitors(), QStringList());
    }
}

void KeepAwakeWindowTest::windowsThatEndWhileRunningLetTheComputerSleep()
{
    auto w = std::make_unique<AwakeWindows>();
    w->clickStartStop();
    QCOMPARE(inhibitors(), Held);
    w.reset();
    QTRY_COMPARE(inhibitors(), QStringList());
}

QTEST_MAIN(KeepAwakeWindowTest)
#include "keep_awake_window_test.moc"
