// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "gui_fixture.h"
#include "reader_status_line.h"
#include "test_cards.h"

#include "reader_status_watch.h"
#include "system/permanent_reading_owner.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <future>
#include <thread>

using namespace qtx;

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The window's own file dialog. On Windows it is the system's dialog, which runs
// a loop of its own that a test cannot answer; the Qt dialog shows the same
// choice to the handler.
QFileDialog* fileDialogOf(const Windows& w)
{
    auto* dialog = w.main.findChild<QFileDialog*>("OpenCSV");
    if (dialog)
        dialog->setOption(QFileDialog::DontUseNativeDialog);
    return dialog;
}

// Answers the file dialog the next time it opens, as the operator does who pastes
// the path into its name field. (selectFile() leaves a field that has the focus
// alone, and makes a path in a folder that does not exist relative to the folder
// the dialog shows.)
void answerFileDialog(QFileDialog* dialog, const QString& path)
{
    QTimer::singleShot(0, dialog, [dialog, path] {
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The permanent reader started with no result file chosen, and one card read at
// 10:15:30: its line waits. False when it went otherwise.
[[nodiscard]] bool startWithOneLinePending(Windows& w)
{
    if (!QTest::qWaitFor([&] { return w.control<QLabel>("ClockPanel")->text() == "10:15:30"; }))
        return false;
    w.click("PermanentReader");
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer"); // no card: the next one is new
    theDesk().putCard(NumberedCard());
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer"); // no file yet: the line stays pending
    return w.main.permanentReader().pendingLineCount() == 1;
}

} // namespace

class PermanentReaderWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogChoosesTheResultFile();
    void cancelledDialogChangesNothing();
    void startReadsANewCardIntoTheFile();
    void anotherPermanentReaderKeepsStartFromStarting();
    void closingWithPendingLinesAsks_data();
    void closingWithPendingLinesAsks();
    void questionOnCloseHoldsThePoll();
    void dialogTakesANewNameAndNeverAsksAboutOverwriting();
    void pastedPathReplacesTheSameNameElsewhere_data();
    void pastedPathReplacesTheSameNameElsewhere();
    void systemRequestSavesPendingLinesThenEnds_data();
    void systemRequestSavesPendingLinesThenEnds();
    void systemRequestEndsEvenWithNowhereToWrite();
    void writeNowAndTheIdleCheckDoNotWaitForAnotherProgram();
    void aFileThatKeepsNoLinesIsRefusedWhenChosen();
    void unwritableJournalIsToldOnTheStatusLine();
    void waitingLinesAreToldOnTheStatusLineUntilWritten();
    void cardNotSignalledThenPresentedAgainIsToldOnTheStatusLine();
};

void PermanentReaderWindowTest::dialogChoosesTheResultFile()
{
    Windows w;
    auto* dialog = fileDialogOf(w);
    QVERIFY(dialog);
    QCOMPARE(dialog->nameFilters(), QStringList{"CSV files (*.csv)"});
    QCOMPARE(dialog->defaultSuffix(), QString("csv"));
    QTemporaryDir folder;
    answerFileDialog(dialog, folder.filePath("results")); // need not exist; the suffix is added
    w.click("OpenReaderOut");
    QCOMPARE(w.control<QLineEdit>("ReaderFileName")->text(),
             QDir::toNativeSeparators(folder.filePath("results.csv")));
}

void PermanentReaderWindowTest::cancelledDialogChangesNothing()
{
    Windows w;
    auto* dialog = fileDialogOf(w);
    w.control<QLineEdit>("ReaderFileName")->setText("/kept.csv");
    QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    w.click("OpenReaderOut");
    QCOMPARE(w.control<QLineEdit>("ReaderFileName")->text(), QString("/kept.csv"));
}

void PermanentReaderWindowTest::startReadsANewCardIntoTheFile()
{
    Windows w;
    QTemporaryDir folder;
    const QString path = folder.filePath("out.csv");
    w.control<QLineEdit>("ReaderFileName")->setText(path);
    w.clock.set({10, 20, 5, 0});
    QTRY_COMPARE(w.control<QLabel>("ClockPanel")->text(), QString("10:20:05"));

    w.click("PermanentReader");
    QCOMPARE(w.control<QAbstractButton>("PermanentReader")->text(), QString("Stop"));
    auto* timer = w.main.findChild<QTimer*>("PermReader");
    QVERIFY(timer->isActive());

    QMetaObject::invokeMethod(&w.main, "PermReaderTimer"); // no card: the next one is new
    theDesk().putCard(NumberedCard());
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer");
    QCOMPARE(theDesk().signals, 1);
    const QByteArray written = contents(path);
    // A file the program creates in a UTF-8 code page starts with the byte-order mark.
    QCOMPARE(written, QByteArray("\xEF\xBB\xBF"
                                 "QTX;13.12.2025;10:20:05;1234;S;10:00:00;31;10:05:12\r\n"));

    w.control<QRadioButton>("SIreaderFormat")->setChecked(true);
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer"); // same card still lying there
    QCOMPARE(contents(path), written);

    w.click("PermanentReader");
    QCOMPARE(w.control<QAbstractButton>("PermanentReader")->text(), QString("Start"));
    QVERIFY(!timer->isActive());
}

// Another program of the machine reads cards permanently; here a thread of the
// test's own, for a Windows mutex belongs to the thread that holds it.
void PermanentReaderWindowTest::anotherPermanentReaderKeepsStartFromStarting()
{
    std::promise<void> taken;
    std::promise<void> done;
    std::thread station([&] {
        qtx::PermanentReadingOwner owner;
        owner.take({qtx::OwnerProgram::Station, "qtx-basic", 4242, "/srv/results.csv"});
        taken.set_value();
        done.get_future().wait();
    });
    taken.get_future().wait();
    const auto running = qtx::RunningPermanentReader();
    QVERIFY(running);
    const QString user = QString::fromStdString(running->user);

    Windows w;
    QTemporaryDir folder;
    w.control<QLineEdit>("ReaderFileName")->setText(folder.filePath("out.csv"));
    w.click("PermanentReader");
    QCOMPARE(w.control<QAbstractButton>("PermanentReader")->text(), QString("Start"));
    QVERIFY(!w.main.findChild<QTimer*>("PermReader")->isActive());
    auto* box = w.main.findChild<QMessageBox*>("SecondPermanentReader");
    QVERIFY(box && box->isVisible());
    QVERIFY2(box->text().contains("the station (user " + user +
                                  ", process 4242) reads cards into /srv/results.csv"),
             qPrintable(box->text()));
    const QString named = "the station (user " + user + ") reads cards into /srv/results.csv";
    QVERIFY2(w.control<ReaderStatusLine>("ReaderStatus")->text().endsWith(named),
             qPrintable(w.control<ReaderStatusLine>("ReaderStatus")->text()));
    box->accept();

    // Once it has ended, Start starts, and the status line names nobody.
    done.set_value();
    station.join();
    w.click("PermanentReader");
    QCOMPARE(w.control<QAbstractButton>("PermanentReader")->text(), QString("Stop"));
    QVERIFY(!w.control<ReaderStatusLine>("ReaderStatus")->text().contains("reads cards"));
    w.click("PermanentReader");
}

void PermanentReaderWindowTest::closingWithPendingLinesAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("chosenFile"); // in a fresh folder; chosen when the lines are written
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("fileContents");
    QTest::addColumn<QString>("warning"); // empty: none
    const QByteArray line = "\xEF\xBB\xBF"
                            "QTX;13.12.2025;10:15:30;1234;S;10:00:00;31;10:05:12\r\n";
    QTest::newRow("write now") << int(QMessageBox::Save) << "late.csv" << true << line << QString();
    QTest::newRow("write now, the file cannot be written")
        << int(QMessageBox::Save) << "no-such-folder/late.csv" << false << QByteArray("<missing>")
        << "The lines could not be written to %1. The window stays open so that you can choose another "
           "result file.";
    QTest::newRow("close without them")
        << int(QMessageBox::Discard) << "late.csv" << true << QByteArray("<missing>") << QString();
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << "late.csv" << false << QByteArray("<missing>")
                            << QString();
}

void PermanentReaderWindowTest::closingWithPendingLinesAsks()
{
    QFETCH(int, answer);
    QFETCH(QString, chosenFile);
    QFETCH(bool, closed);
    QFETCH(QByteArray, fileContents);
    QFETCH(QString, warning);
    Windows w;
    QVERIFY(startWithOneLinePending(w));

    QTemporaryDir folder;
    const QString path = folder.filePath(chosenFile);
    QStringList shown; // text, then informative text, of every box in turn
    w.main.setOperatorAnswer([&](QMessageBox& box) -> QMessageBox::StandardButton {
        shown << box.text() << box.informativeText();
        if (box.icon() == QMessageBox::Warning && box.standardButtons() == QMessageBox::Ok)
            return QMessageBox::Ok;
        if (answer == QMessageBox::Save)
            answerFileDialog(fileDialogOf(w), path);
        return QMessageBox::StandardButton(answer);
    });
    QCOMPARE(w.main.close(), closed);

    QStringList expected{"1 line(s) of the permanent reader are not yet in the result file.",
                         "No result file is chosen yet.\nWrite them now, close without them, or keep the "
                         "program open?"};
    if (!warning.isEmpty())
        expected << warning.arg(QDir::toNativeSeparators(path)) << QString();
    QCOMPARE(shown, expected);
    QCOMPARE(contents(path), fileContents);
    if (!closed) // the lines wait for the next try
        QCOMPARE(w.main.permanentReader().pendingLineCount(), std::size_t(1));
}

// While the question is open the poll reads no card, so the count it shows stays
// true and "close without them" drops no line made after it appeared.
void PermanentReaderWindowTest::questionOnCloseHoldsThePoll()
{
    Windows w;
    QVERIFY(startWithOneLinePending(w));

    auto* timer = w.main.findChild<QTimer*>("PermReader");
    w.main.setOperatorAnswer([&](QMessageBox&) {
        // The operator takes the card away and puts the next one on while thinking.
        theDesk().takeCard();
        QTest::qWait(2 * timer->interval() + 200);
        theDesk().putCard(NumberedCard());
        QTest::qWait(2 * timer->interval() + 200);
        return QMessageBox::Cancel;
    });
    QVERIFY(!w.main.close());
    QCOMPARE(theDesk().signals, 1);
    QCOMPARE(w.main.permanentReader().pendingLineCount(), std::size_t(1));
    QVERIFY(timer->isActive()); // polling again once the question is answered
}

// The chosen file need not exist; an existing one is appended to, so choosing it
// brings no question about overwriting; a folder's name opens the folder.
void PermanentReaderWindowTest::dialogTakesANewNameAndNeverAsksAboutOverwriting()
{
    Windows w;
    auto* dialog = w.main.findChild<QFileDialog*>("OpenCSV");
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("archive"));
    QFile existing(folder.filePath("kept.csv"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    // Any box that opens in place of the choice is counted and closed.
    int questions = 0;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++questions;
            box->reject();
        }
    });
    watchdog.start(10);

    answerFileDialog(dialog, folder.filePath("kept.csv"));
    w.click("OpenReaderOut");
    QCOMPARE(questions, 0);
    QCOMPARE(w.control<QLineEdit>("ReaderFileName")->text(),
             QDir::toNativeSeparators(folder.filePath("kept.csv")));

    dialog->setDirectory(folder.path());
    QTimer typist;
    int typed = 0;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        if (!dialog->isVisible())
            return;
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (typed == 0) { // a folder's name: the dialog opens the folder
            name->setText("archive");
            QTest::keyClick(name, Qt::Key_Return);
            ++typed;
        } else if (typed == 1 && QDir(dialog->directory()).dirName() == "archive") {
            name->setText("late"); // a new name: the suffix is added
            QTest::keyClick(name, Qt::Key_Return);
            ++typed;
        }
    });
    typist.start(10);
    w.click("OpenReaderOut");
    QCOMPARE(questions, 0);
    QCOMPARE(w.control<QLineEdit>("ReaderFileName")->text(),
             QDir::toNativeSeparators(folder.filePath("archive/late.csv")));
}

void PermanentReaderWindowTest::pastedPathReplacesTheSameNameElsewhere_data()
{
    QTest::addColumn<QString>("how"); // how the path goes into the name field
    QTest::addColumn<bool>("exists"); // the file in the other folder exists already
    for (const char* how : {"pasted", "typed", "pasted without focus"}) {
        QTest::addRow("%s, new file", how) << how << false;
        QTest::addRow("%s, existing file", how) << how << true;
    }
}

// The operator chose results.csv in one folder before, and now puts the full path
// of a results.csv in another folder into the name field.
void PermanentReaderWindowTest::pastedPathReplacesTheSameNameElsewhere()
{
    QFETCH(QString, how);
    QFETCH(bool, exists);
    Windows w;
    auto* dialog = fileDialogOf(w);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("first") && QDir(folder.path()).mkdir("second"));
    const QString before = folder.filePath("first/results.csv");
    const QString pasted = folder.filePath("second/results.csv");
    for (const QString& path : {before, exists ? pasted : QString()}) {
        QFile file(path);
        QVERIFY(path.isEmpty() || file.open(QIODevice::WriteOnly));
    }
    answerFileDialog(dialog, before);
    w.click("OpenReaderOut");
    QCOMPARE(w.control<QLineEdit>("ReaderFileName")->text(), QDir::toNativeSeparators(before));

    QTimer::singleShot(0, dialog, [&] {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (how == "pasted without focus")
            dialog->findChild<QWidget*>("listView")->setFocus();
        else
            name->setFocus();
        name->selectAll();
        if (how == "typed") {
            QTest::keyClicks(name, pasted);
        } else {
            QApplication::clipboard()->setText(pasted);
            name->paste();
        }
        QTest::keyClick(name->hasFocus() ? static_cast<QWidget*>(name) : dialog, Qt::Key_Return);
    });
    w.click("OpenReaderOut");
    QCOMPARE(w.control<QLineEdit>("ReaderFileName")->text(), QDir::toNativeSeparators(pasted));
}

void PermanentReaderWindowTest::systemRequestSavesPendingLinesThenEnds_data()
{
    QTest::addColumn<QString>("chosenFile"); // in a fresh folder
    QTest::addColumn<bool>("heldOpen");      // by another program
    QTest::addColumn<QString>("written");    // where the line ends up
    QTest::newRow("result file writable") << "out.csv" << false << "out.csv";
    QTest::newRow("result file held open") << "out.csv" << true << "beside";
    QTest::newRow("result file's folder gone") << "gone/out.csv" << false << "data folder";
    QTest::newRow("no result file chosen") << "" << false << "data folder";
}

void PermanentReaderWindowTest::systemRequestSavesPendingLinesThenEnds()
{
    QFETCH(QString, chosenFile);
    QFETCH(bool, heldOpen);
    QFETCH(QString, written);
    QTemporaryDir folder;

    Windows w;
    const QDir dataFolder(QString::fromStdString(w.dataFolder));
    QVERIFY(startWithOneLinePending(w));
    QFile held;
    if (heldOpen) {
#ifdef _WIN32
        // Windows refuses the opening while another program has the file open.
        held.setFileName(folder.filePath(chosenFile));
#else
        held.setFileName(folder.filePath(".~lock." + chosenFile + "#"));
#endif
        QVERIFY(held.open(QIODevice::WriteOnly));
    }
    if (!chosenFile.isEmpty())
        w.control<QLineEdit>("ReaderFileName")->setText(folder.filePath(chosenFile));

    w.main.endAtSystemRequest();
    QCOMPARE(w.main.permanentReader().pendingLineCount(), std::size_t(0));

    const QByteArray line = "\xEF\xBB\xBF"
                            "QTX;13.12.2025;10:15:30;1234;S;10:00:00;31;10:05:12\r\n";
    const QString recoveryPattern =
        QFileInfo(chosenFile.isEmpty() ? "results.csv" : chosenFile).fileName() + ".unsaved-*.csv";
    const QStringList beside = QDir(folder.path()).entryList({recoveryPattern}, QDir::Files | QDir::Hidden);
    const QStringList inData = dataFolder.entryList({recoveryPattern}, QDir::Files);
    if (written == "beside") {
        QCOMPARE(beside.size(), 1);
        QCOMPARE(contents(folder.filePath(beside.front())), line);
    } else if (written == "data folder") {
        QCOMPARE(inData.size(), 1);
        QCOMPARE(contents(dataFolder.filePath(inData.front())), line);
    } else {
        QCOMPARE(contents(folder.filePath(written)), line);
        QVERIFY(beside.isEmpty() && inData.isEmpty());
    }
}

// No file takes the line (the result file's folder is gone, the data folder cannot
// be made): the program still ends, asking nobody, and the line stays in the
// journal for the next start.
void PermanentReaderWindowTest::systemRequestEndsEvenWithNowhereToWrite()
{
    QTemporaryDir folder;
    QFile plainFile(folder.filePath("plain"));
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    Windows w(folder.filePath("plain/qtx-basic/").toStdString(), folder.filePath("journal/").toStdString());
    int questions = 0;
    w.main.setOperatorAnswer([&](QMessageBox&) {
        ++questions;
        return QMessageBox::Cancel;
    });
    QVERIFY(startWithOneLinePending(w));
    w.control<QLineEdit>("ReaderFileName")->setText(folder.filePath("gone/out.csv"));

    QTimer::singleShot(0, &w.main, [&] { w.main.endAtSystemRequest(); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(2); }); // it hangs
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(questions, 0);
    QCOMPARE(w.main.permanentReader().pendingLineCount(), std::size_t(1));

    const std::vector<qtx::JournalRecord> records = w.journal.records();
    QCOMPARE(records.size(), std::size_t(1));
    QCOMPARE(records.front().lines,
             std::vector<std::string>{"QTX;13.12.2025;10:15:30;1234;S;10:00:00;31;10:05:12"});
}

// Another program takes the reader once a line waits: the line still goes into
// the file chosen at close, and the idle check lets the reader be at once.
void PermanentReaderWindowTest::writeNowAndTheIdleCheckDoNotWaitForAnotherProgram()
{
    struct LockTakenLater : qtx::ReaderLock {
        bool heldElsewhere = false;
        int refused = 0;
        bool tryLock() override
        {
            refused += heldElsewhere;
            return !heldElsewhere;
        }
        void unlock() override {}
    } lock;
    Windows w({}, {}, &lock);
    QVERIFY(startWithOneLinePending(w));
    lock.heldElsewhere = true;
    w.main.gate().setLockWait(std::chrono::milliseconds(50));

    w.main.readerStatusWatch().check();
    QCOMPARE(lock.refused, 1); // tried once, not waited for

    QTemporaryDir folder;
    const QString path = folder.filePath("late.csv");
    QStringList shown;
    w.main.setOperatorAnswer([&](QMessageBox& box) {
        shown << box.text();
        answerFileDialog(fileDialogOf(w), path);
        return QMessageBox::Save;
    });
    QVERIFY(w.main.close());
    QCOMPARE(shown.size(), 1); // the question, and no warning
    QCOMPARE(contents(path), QByteArray("\xEF\xBB\xBF"
                                        "QTX;13.12.2025;10:15:30;1234;S;10:00:00;31;10:05:12\r\n"));
    QCOMPARE(lock.refused, 1);
}

// A folder, a device or a pipe keeps no lines: choosing one is refused with a
// warning that says what it is, and the file chosen before stays.
void PermanentReaderWindowTest::aFileThatKeepsNoLinesIsRefusedWhenChosen()
{
#ifdef Q_OS_WIN
    QSKIP("no pipes in the file system");
#else
    Windows w;
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.csv");
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    w.control<QLineEdit>("ReaderFileName")->setText("/kept.csv");
    QStringList shown;
    w.main.setOperatorAnswer([&](QMessageBox& box) {
        shown << box.text();
        return QMessageBox::Ok;
    });
    answerFileDialog(fileDialogOf(w), pipe);
    w.click("OpenReaderOut");
    QCOMPARE(shown,
             QStringList{pipe + " is not a regular file (a device, a pipe or a socket) and keeps no lines. "
                                "Choose a file."});
    QCOMPARE(w.control<QLineEdit>("ReaderFileName")->text(), QString("/kept.csv"));
#endif
}

// The journal's folder lies under a plain file: the card's line goes straight into
// the result file, the reader signals, and the status line says why.
void PermanentReaderWindowTest::unwritableJournalIsToldOnTheStatusLine()
{
    QTemporaryDir folder;
    QFile plainFile(folder.filePath("plain"));
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    Windows w({}, folder.filePath("plain/journal/").toStdString());
    const QString path = folder.filePath("out.csv");
    w.control<QLineEdit>("ReaderFileName")->setText(path);
    w.click("PermanentReader");
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer"); // no card: the next one is new
    theDesk().putCard(NumberedCard());
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer");
    QCOMPARE(theDesk().signals, 1);
    QVERIFY(contents(path).contains(";1234;"));
    const auto* line = w.control<ReaderStatusLine>("ReaderStatus");
    QVERIFY2(line->journalNotice().contains("journal cannot be written"), qPrintable(line->journalNotice()));
    QVERIFY(line->toolTip().contains(line->journalNotice()));
}

// Another program holds the result file: the reader signals, the status line
// says that the card's lines wait and why, and once the file is free and the
// lines are in it, that they are.
void PermanentReaderWindowTest::waitingLinesAreToldOnTheStatusLineUntilWritten()
{
    Windows w;
    QTemporaryDir folder;
    const QString path = folder.filePath("held.csv");
    QFile made(path);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    qtx::FileAccess::Opened held = w.files->open(path.toStdString(), qtx::OpenMode::AppendExisting);
    QVERIFY(w.files->lockExclusive(held.file));
    w.control<QLineEdit>("ReaderFileName")->setText(path);
    w.click("PermanentReader");
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer"); // no card: the next one is new
    theDesk().putCard(NumberedCard());
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer");
    QCOMPARE(theDesk().signals, 1);
    const auto* line = w.control<ReaderStatusLine>("ReaderStatus");
    QVERIFY2(line->text().contains("Lines wait: another program holds the result file. Close it there."),
             qPrintable(line->text()));
    QVERIFY(line->toolTip().contains("Lines wait"));

    held.file = qtx::FileHandle();
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer");
    QVERIFY(contents(path).contains(";1234;"));
    QVERIFY2(!line->text().contains("Lines wait") &&
                 line->text().contains("The lines that waited are in the result file now."),
             qPrintable(line->text()));
}

// The reader goes away once the card is read, before its signal: the status line
// asks for the card again; presented again, it is signalled, gets no second line,
// and the line says where its lines are.
void PermanentReaderWindowTest::cardNotSignalledThenPresentedAgainIsToldOnTheStatusLine()
{
    Windows w;
    QTemporaryDir folder;
    const QString path = folder.filePath("again.csv");
    w.control<QLineEdit>("ReaderFileName")->setText(path);
    w.click("PermanentReader");
    // A reading's exchanges, so that the reader can go after the last of them.
    int reading = 0;
    const auto present = [&](bool goneBeforeSignal) {
        QMetaObject::invokeMethod(&w.main, "PermReaderTimer"); // no card: the next one is new
        const int before = theDesk().exchanges;
        const auto devices = theDesk().devices;
        if (goneBeforeSignal)
            theDesk().afterCall = [last = before + reading] {
                if (theDesk().exchanges == last && theDesk().log.back().kind == desk::Event::Read)
                    theDesk().devices.clear();
            };
        theDesk().putCard(NumberedCard());
        QMetaObject::invokeMethod(&w.main, "PermReaderTimer");
        reading = theDesk().exchanges - before;
        theDesk().afterCall = {};
        theDesk().devices = devices;
        theDesk().takeCard();
    };
    present(false);
    const int signalsBefore = theDesk().signals;
    present(true);
    QCOMPARE(theDesk().signals, signalsBefore);
    const auto* line = w.control<ReaderStatusLine>("ReaderStatus");
    QVERIFY2(
        line->text().contains("The reader did not signal card 1234; its lines are kept. Present it again."),
        qPrintable(line->text()));

    present(false);
    QCOMPARE(theDesk().signals, signalsBefore + 1);
    QCOMPARE(contents(path).count(";1234;"), 2); // the first reading and the one not signalled
    QVERIFY2(line->text().contains("Card 1234 presented again: its lines are in the result file."),
             qPrintable(line->text()));
}

QTEST_MAIN(PermanentReaderWindowTest)
#include "permanent_reader_window_test.moc"
