#include "gui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

desk::Card numberedCard()
{
    desk::Card card;
    card.setCell(0x03, "2206ABCD"); // card 1234
    card.setCell(0x04, "06000000");
    card.setCell(0x05, "F1100000");
    card.setCell(0x06, "1F100512");
    return card;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Answers the file dialog the next time it opens.
void answerFileDialog(QFileDialog* dialog, const QString& path)
{
    QTimer::singleShot(0, dialog, [dialog, path] {
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace

class PermanentReaderWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogChoosesTheResultFile();
    void cancelledDialogChangesNothing();
    void startReadsANewCardIntoTheFile();
    void closingWithPendingLinesAsks_data();
    void closingWithPendingLinesAsks();
};

void PermanentReaderWindowTest::dialogChoosesTheResultFile()
{
    Windows w;
    auto* dialog = w.main.findChild<QFileDialog*>("OpenCSV");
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
    auto* dialog = w.main.findChild<QFileDialog*>("OpenCSV");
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
    theDesk().putCard(numberedCard());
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
    QTRY_COMPARE(w.control<QLabel>("ClockPanel")->text(), QString("10:15:30"));
    w.click("PermanentReader");
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer");
    theDesk().putCard(numberedCard());
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer"); // no file yet: the line stays pending
    QCOMPARE(w.main.permanentReader().pendingLineCount(), std::size_t(1));

    QTemporaryDir folder;
    const QString path = folder.filePath(chosenFile);
    QStringList shown; // text, then informative text, of every box in turn
    w.main.setOperatorAnswer([&](QMessageBox& box) -> QMessageBox::StandardButton {
        shown << box.text() << box.informativeText();
        if (box.icon() == QMessageBox::Warning && box.standardButtons() == QMessageBox::Ok)
            return QMessageBox::Ok;
        if (answer == QMessageBox::Save)
            answerFileDialog(w.main.findChild<QFileDialog*>("OpenCSV"), path);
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

QTEST_MAIN(PermanentReaderWindowTest)
#include "permanent_reader_window_test.moc"
