#include "gui_fixture.h"

#include "service/codeset.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

desk::SimulatedDesk& theDesk()
{
    return desk::SimulatedDesk::instance();
}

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
    w.clock.time = {10, 20, 5, 0};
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
    QVERIFY2(written.endsWith(";10:20:05;1234;S;10:00:00;31;10:05:12\r\n"), written.constData());
    // A file the program creates under a UTF-8 locale starts with the byte-order mark.
    const QByteArray mark = qtx::IsUtf8Codeset(qtx::LocaleCodeset()) ? "\xEF\xBB\xBF" : "";
    QVERIFY2(written.startsWith(mark + "QTX;"), written.toHex().constData());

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
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::newRow("write now") << int(QMessageBox::Save) << true << true;
    QTest::newRow("close without them") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
}

void PermanentReaderWindowTest::closingWithPendingLinesAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    Windows w;
    w.click("PermanentReader");
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer");
    theDesk().putCard(numberedCard());
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer"); // no file yet: the line stays pending
    QCOMPARE(w.main.permanentReader().pendingLineCount(), std::size_t(1));

    QTemporaryDir folder;
    const QString path = folder.filePath("late.csv");
    std::size_t asked = 0;
    QString fileNamed = "?";
    w.main.setPendingLinesQuestion(
        [&](std::size_t count, const QString& file) -> QMessageBox::StandardButton {
            asked = count;
            fileNamed = file;
            if (answer == QMessageBox::Save)
                answerFileDialog(w.main.findChild<QFileDialog*>("OpenCSV"), path);
            return QMessageBox::StandardButton(answer);
        });
    QCOMPARE(w.main.close(), closed);
    QCOMPARE(asked, std::size_t(1));
    QCOMPARE(fileNamed, QString()); // no file was chosen: the question says so
    QCOMPARE(QFile::exists(path), written);
    if (written)
        QVERIFY(contents(path).endsWith(";1234;S;10:00:00;31;10:05:12\r\n"));
}

QTEST_MAIN(PermanentReaderWindowTest)
#include "permanent_reader_window_test.moc"
