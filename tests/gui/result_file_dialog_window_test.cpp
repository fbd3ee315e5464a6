// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// The result file's dialog: the folder it opens in, what a name typed into it
// chooses, and the settings it leaves behind, which must be none.
#include "gui_fixture.h"
#include "result_file_choice.h"

#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <functional>

using namespace qtx;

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

// The folder the dialog shows when it opens; the dialog is then cancelled.
QString folderOpened(const Windows& w)
{
    QFileDialog* dialog = fileDialogOf(w);
    QString folder;
    openDialog(w, dialog, [&] {
        folder = dialog->directory().absolutePath();
        dialog->reject();
    });
    return folder;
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

QString documentsOrHome()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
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
    void startFolder_data();
    void startFolder();
    void opensInTheDocumentsThenInTheChosenFilesFolder();
    void typedNameChoosesAFileOrOpensAFolder_data();
    void typedNameChoosesAFileOrOpensAFolder();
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

void ResultFileDialogWindowTest::startFolder_data()
{
    // Folders under a fresh folder: "chosen" and "documents" exist, "gone" does not.
    QTest::addColumn<QString>("currentFile");
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("expected"); // "home": the home folder
    QTest::newRow("nothing chosen: the documents") << ""
                                                   << "documents"
                                                   << "documents";
    QTest::newRow("nothing chosen, no documents folder") << ""
                                                         << "gone"
                                                         << "home";
    QTest::newRow("nothing chosen, no documents known") << ""
                                                        << ""
                                                        << "home";
    QTest::newRow("a file chosen: its folder") << "chosen/results.csv"
                                               << "documents"
                                               << "chosen";
    QTest::newRow("the chosen file's folder gone: the documents") << "gone/results.csv"
                                                                  << "documents"
                                                                  << "documents";
}

void ResultFileDialogWindowTest::startFolder()
{
    QFETCH(QString, currentFile);
    QFETCH(QString, documents);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir("chosen") && QDir(root.path()).mkdir("documents"));
    const auto under = [&](const QString& name) { return name.isEmpty() ? name : root.filePath(name); };
    QCOMPARE(ResultFileStartFolder(QDir::toNativeSeparators(under(currentFile)), under(documents)),
             expected == "home" ? QDir::homePath() : under(expected));
}

// Never the working folder, which on Windows is the program's own; and once a file
// is chosen, its folder, wherever the dialog was left. Nothing of it outlives the
// program's run.
void ResultFileDialogWindowTest::opensInTheDocumentsThenInTheChosenFilesFolder()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir("working") && QDir(root.path()).mkdir("chosen") &&
            QDir(root.path()).mkdir("elsewhere"));
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.filePath("working")));
    {
        Windows w;
        QCOMPARE(folderOpened(w), documentsOrHome());

        choose(w, root.filePath("chosen/results.csv"));
        QCOMPARE(w.control<QLineEdit>("ReaderFileName")->text(),
                 QDir::toNativeSeparators(root.filePath("chosen/results.csv")));
        QFileDialog* dialog = fileDialogOf(w);
        openDialog(w, dialog, [&] {
            dialog->setDirectory(root.filePath("elsewhere"));
            dialog->reject();
        });
        QCOMPARE(folderOpened(w), root.filePath("chosen"));
    }
    Windows nextRun;
    QCOMPARE(folderOpened(nextRun), documentsOrHome());
    QDir::setCurrent(workingFolder);
}

void ResultFileDialogWindowTest::typedNameChoosesAFileOrOpensAFolder_data()
{
    // In a folder that holds a folder "data": the names typed one after the other,
    // each once the dialog shows the folder before it ("" the first folder).
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("typedIn");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("data.csv beside a folder data: the file")
        << QStringList{"data.csv"} << QStringList{""} << "data.csv";
    QTest::newRow("a new name: the suffix added")
        << QStringList{"results"} << QStringList{""} << "results.csv";
    QTest::newRow("data: that folder, then a name in it")
        << QStringList{"data", "late"} << QStringList{"", "data"} << "data/late.csv";
}

void ResultFileDialogWindowTest::typedNameChoosesAFileOrOpensAFolder()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, typedIn);
    QFETCH(QString, chosen);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir("data"));
    Windows w;
    QFileDialog* dialog = fileDialogOf(w);
    choose(w, root.filePath("first.csv")); // the dialog opens in root from now on

    // Types each name once the dialog shows its folder; a dialog that still shows
    // when every name is typed is cancelled.
    qsizetype next = 0;
    int idle = 0;
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        if (!dialog->isVisible())
            return;
        if (next == typed.size()) {
            if (++idle > 20)
                dialog->reject();
            return;
        }
        const QString folder = typedIn[next].isEmpty() ? root.path() : root.filePath(typedIn[next]);
        if (dialog->directory().absolutePath() != folder)
            return;
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText(typed[next++]);
        QTest::keyClick(name, Qt::Key_Return);
    });
    typist.start(10);
    w.click("OpenReaderOut");
    QCOMPARE(w.control<QLineEdit>("ReaderFileName")->text(), QDir::toNativeSeparators(root.filePath(chosen)));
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
