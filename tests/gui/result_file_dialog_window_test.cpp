// The result file's dialog: the settings it leaves behind, which must be none.
#include "gui_fixture.h"

#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTimer>

#include <functional>

namespace {

QFileDialog* fileDialogOf(const Windows& w)
{
    auto* dialog = w.main.findChild<QFileDialog*>("OpenCSV");
    // The system's dialog on Windows runs a loop of its own that a test cannot
    // answer; Qt's shows the same choice to the handler.
    if (dialog)
        dialog->setOption(QFileDialog::DontUseNativeDialog);
    return dialog;
}

// Clicks the button that opens the dialog; answer runs once the dialog shows.
void openDialog(const Windows& w, QFileDialog* dialog, const std::function<void()>& answer)
{
    QTimer::singleShot(0, dialog, answer);
    w.click("OpenReaderOut");
}

// Chooses path as the operator does who pastes it into the name field.
void choose(const Windows& w, const QString& path)
{
    QFileDialog* dialog = fileDialogOf(w);
    openDialog(w, dialog, [dialog, path] {
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ResultFileDialogWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void leavesTheSharedQtSettingsAsTheyWere_data();
    void leavesTheSharedQtSettingsAsTheyWere();

private:
    QTemporaryDir settingsFolder_;
};

void ResultFileDialogWindowTest::initTestCase()
{
    // Qt's own settings of every program of the user in a folder of the test's.
    QVERIFY(settingsFolder_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
}

void ResultFileDialogWindowTest::leavesTheSharedQtSettingsAsTheyWere_data()
{
    QTest::addColumn<QByteArray>("before"); // empty: no settings at all
    QTest::newRow("none before: none after") << QByteArray();
    QTest::newRow("another program's kept byte for byte")
        << QByteArray("[FileDialog]\nhistory=file:///srv/maps\nlastVisited=file:///srv/maps\n"
                      "viewMode=Detail\n\n[Qt]\ncustomColors=4294967295, 4278190335\n");
}

// Qt's dialog writes its history into them as it is destroyed, with the main
// window at the end of the run.
void ResultFileDialogWindowTest::leavesTheSharedQtSettingsAsTheyWere()
{
#ifdef _WIN32
    QSKIP("Windows keeps them in the registry; the Windows build's own test checks it");
#endif
    QFETCH(QByteArray, before);
    const QString settings = QSettings(QSettings::UserScope, "QtProject").fileName();
    QVERIFY(settings.startsWith(settingsFolder_.path()));
    QFile::remove(settings);
    if (!before.isEmpty()) {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    }
    QTemporaryDir folder;
    {
        Windows w;
        choose(w, folder.filePath("results.csv"));
        QVERIFY(!w.control<QLineEdit>("ReaderFileName")->text().isEmpty());
    }
    QCOMPARE(QFile::exists(settings), !before.isEmpty());
    QCOMPARE(contentsOf(settings), before);
}

QTEST_MAIN(ResultFileDialogWindowTest)
#include "result_file_dialog_window_test.moc"
