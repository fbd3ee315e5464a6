// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// The windows as Windows itself sees them, on its own platform (real window
// handles, not the offscreen platform's): the punch list and the countdown monitor
// are owned by the main window, and the file dialog leaves the settings every Qt
// program shares in the registry as they were. A closed console's program is
// ended only once it is done.
#include "gui_fixture.h"

#include "system/shutdown_requests.h"

#include <QDebug>
#include <QFileDialog>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

#include <windows.h>

namespace {

bool qtProjectKeyExists()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QtProject", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

QString qtProjectSettings()
{
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    QString text;
    QDebug out(&text);
    for (const QString& key : settings.allKeys())
        out << key << settings.value(key) << "\n";
    return text;
}

} // namespace

class NativeWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void punchListAndMonitorAreOwnedByTheMainWindow();
    void fileDialogLeavesTheQtProjectKeyAsItWas();
    void closedConsoleEndsTheProgramOnlyOnceItIsDone();
};

void NativeWindowsTest::punchListAndMonitorAreOwnedByTheMainWindow()
{
    Windows w;
    theDesk().putCard(desk::Card{});
    w.click("CheckControls");
    w.click("SetAsStart");
    const auto mainWindow = reinterpret_cast<HWND>(w.main.winId());
    for (QWidget* shown : {static_cast<QWidget*>(&w.punchList), static_cast<QWidget*>(&w.monitor)}) {
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        QVERIFY2(GetWindow(reinterpret_cast<HWND>(shown->winId()), GW_OWNER) == mainWindow,
                 qPrintable(shown->objectName()));
    }
}

void NativeWindowsTest::fileDialogLeavesTheQtProjectKeyAsItWas()
{
    const bool existed = qtProjectKeyExists();
    const QString before = qtProjectSettings();
    QTemporaryDir folder;
    {
        Windows w;
        auto* dialog = w.main.findChild<QFileDialog*>("OpenCSV");
        QVERIFY(dialog);
        // Qt's dialog, which a test can answer; it stores the same history.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        const QString chosen = folder.filePath("results.csv");
        QTimer::singleShot(0, dialog, [dialog, chosen] {
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        w.click("OpenReaderOut");
        QCOMPARE(w.control<QLineEdit>("ReaderFileName")->text(), QDir::toNativeSeparators(chosen));
    }
    QCOMPARE(qtProjectKeyExists(), existed);
    QCOMPARE(qtProjectSettings(), before);
}

// Windows ends the program as soon as the handler returns from a closed console:
// it must hold Windows back while the program still saves (a tick in progress
// delays the queued save), until the requests object goes as the program ends.
void NativeWindowsTest::closedConsoleEndsTheProgramOnlyOnceItIsDone()
{
    QPointer<qtx::ShutdownRequests> requests = new qtx::ShutdownRequests;
    auto requested = std::make_shared<bool>(false);
    connect(requests, &qtx::ShutdownRequests::requested, requests, [requested, saving = requests.data()] {
        *requested = true;
        QTimer::singleShot(400, saving, [saving] { saving->deleteLater(); });
    });
    std::atomic<bool> released = false;
    std::jthread windowsThread([&released] {
        qtx::CallConsoleControlHandler(CTRL_CLOSE_EVENT);
        released = true;
    });
    QTRY_VERIFY(*requested);
    QTest::qWait(150);
    QVERIFY2(!released, "Windows was let go before the program was done");
    QTRY_VERIFY(released);
    QVERIFY(requests.isNull());
}

QTEST_MAIN(NativeWindowsTest)
#include "native_windows_test.moc"
