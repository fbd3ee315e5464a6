// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "gui_fixture.h"
#include "test_cards.h"

#include "reader_status_line.h"
#include "reader_status_watch.h"

#include "frontend/reader_texts.h"
#include "system/reader_advice.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <map>
#include <tuple>
#include <vector>

using namespace qtx;

namespace {

const QString Ready = "Reader ready";
const QString NotFound = "No reader found";
const QString CannotOpen = "Reader found but cannot be opened";

// The desk in each of the three states the line tells apart.
void plugReader()
{
    theDesk().devices = {{0x046D, 0xC52B, "/dev/hidraw1", true}, {0x2047, 0x0301, "/dev/hidraw0", true}};
}
void unplugReader()
{
    theDesk().devices = {{0x046D, 0xC52B, "/dev/hidraw1", true}};
}
void denyReader()
{
    plugReader();
    theDesk().devices.back().openable = false;
}

ReaderStatusLine* statusLine(const Windows& w)
{
    return w.control<ReaderStatusLine>("ReaderStatus");
}

// What the line tells assistive technology: its name, its text, its description.
struct Spoken {
    QString name;
    QString text;
    QString description;
};

Spoken spokenBy(QWidget* line)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
    if (!accessible || !accessible->textInterface())
        return {};
    QAccessibleTextInterface* text = accessible->textInterface();
    return {accessible->text(QAccessible::Name), text->text(0, text->characterCount()),
            accessible->text(QAccessible::Description)};
}

QColor markColourOf(ReaderStatusLine* line)
{
    return line->grab().toImage().pixelColor(line->markRect().center());
}

// The hue family of a mark: what an operator tells apart at a glance.
QString colourName(const QColor& c)
{
    if (qAbs(c.red() - c.green()) < 16 && qAbs(c.green() - c.blue()) < 16)
        return c.value() > 60 && c.value() < 220 ? "grey" : "none";
    if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
        return "green";
    if (c.red() > c.green() + 80 && c.red() > c.blue() + 80)
        return "red";
    return c.name();
}

// Every visible control of the main window but the status line, with its place.
std::map<QString, QRect> placesOfOtherControls(const Windows& w)
{
    std::map<QString, QRect> places;
    for (QWidget* widget : w.main.findChildren<QWidget*>())
        if (widget->window() == &w.main && widget->isVisible() && !widget->objectName().isEmpty() &&
            widget->objectName() != "ReaderStatus")
            places[widget->objectName()] = QRect(widget->mapTo(&w.main, QPoint(0, 0)), widget->size());
    return places;
}

// Whether the listing at log[i] is an operation's: its ConnectReader lists the
// reader's IDs as the idle check does, but sets the reader it opened to
// non-blocking, where the check closes it at once.
bool operationListsAt(const std::vector<desk::Event>& log, std::size_t i)
{
    return i + 2 < log.size() && log[i + 1].kind == desk::Event::Open &&
           log[i + 2].kind == desk::Event::NonBlocking;
}

// The desk's log as the operations made it: without the idle checks (a listing of
// the reader's IDs, with the open and close that follow), and with handles
// numbered in the order they were opened, since the checks' opens take numbers.
using LoggedCall = std::tuple<int, int, std::string, desk::Report, int, int, int>;

std::vector<LoggedCall> operationCalls(const std::vector<desk::Event>& log, int* checks)
{
    std::vector<LoggedCall> calls;
    std::map<int, int> handles;
    for (std::size_t i = 0; i < log.size(); ++i) {
        const desk::Event& e = log[i];
        if (e.kind == desk::Event::Enumerate && !operationListsAt(log, i)) {
            ++*checks;
            if (i + 1 < log.size() && log[i + 1].kind == desk::Event::OpenFailed)
                ++i;
            else if (i + 2 < log.size() && log[i + 1].kind == desk::Event::Open)
                i += 2;
            continue;
        }
        int handle = 0;
        if (e.handle != 0) {
            const auto [it, added] = handles.emplace(e.handle, static_cast<int>(handles.size()) + 1);
            handle = it->second;
        }
        calls.emplace_back(e.kind, handle, e.path, e.bytes, e.result, e.vendorId, e.productId);
    }
    return calls;
}

void letEventsRun()
{
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
}

QStringList gridRows(const QTableWidget* grid)
{
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < 2; ++column)
            texts << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
    return texts;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// One operation on the window, and what it showed afterwards.
using Scenario = std::function<QStringList(Windows&, const QString& folder)>;

QStringList formatCard(Windows& w, const QString&)
{
    theDesk().putCard(desk::Card{});
    w.control<QLineEdit>("FCnum")->setText("77");
    w.click("SpeedButton1");
    return {w.control<QLineEdit>("FCnum")->text()};
}

QStringList readCard(Windows& w, const QString&)
{
    theDesk().putCard(PunchedCard());
    w.click("CheckControls");
    return gridRows(w.punchList.grid()) << QString::number(w.punchList.isVisible());
}

QStringList readPermanentReaderCard(Windows& w, const QString& folder)
{
    const QString path = folder + "/results.csv";
    w.control<QLineEdit>("ReaderFileName")->setText(path);
    w.click("PermanentReader");
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer"); // the reader empty: the next card is new
    letEventsRun();
    theDesk().putCard(PunchedCard());
    QMetaObject::invokeMethod(&w.main, "PermReaderTimer");
    letEventsRun();
    w.click("PermanentReader");
    return {QString::fromLatin1(contents(path))};
}

} // namespace

Q_DECLARE_METATYPE(Scenario)

class ReaderStatusWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void walksTheThreeStates();
    void operationsShowWhatTheyFindAtOnce();
    void statusChangesMoveNoOtherControl();
    void failedExchangeShowsAtOnce_data();
    void failedExchangeShowsAtOnce();
    void operationsSendTheSameWithTheCheck_data();
    void operationsSendTheSameWithTheCheck();
    void anUnusableReaderLockIsShownUnderTheStatus();
};

void ReaderStatusWindowTest::initTestCase()
{
    qRegisterMetaType<Scenario>();
}

// Each state within 3 s of the change on the desk, from the idle check alone.
void ReaderStatusWindowTest::walksTheThreeStates()
{
    Windows w;
    ReaderStatusLine* line = statusLine(w);
    QVERIFY(line);
    const struct {
        std::function<void()> change;
        QString text;
        QString colour;
    } steps[] = {
        {plugReader, Ready, "green"},     {unplugReader, NotFound, "grey"}, {denyReader, CannotOpen, "red"},
        {unplugReader, NotFound, "grey"}, {plugReader, Ready, "green"},
    };
    plugReader();
    for (const auto& step : steps) {
        step.change();
        QTRY_COMPARE_WITH_TIMEOUT(line->text(), step.text, 3000);
        QVERIFY(line->isVisible());
        const Spoken spoken = spokenBy(line);
        QCOMPARE(spoken.name, QString("Reader status"));
        QCOMPARE(spoken.text, step.text);
        QCOMPARE(spoken.description, step.text);
        QCOMPARE(colourName(markColourOf(line)), step.colour);
        if (step.text == CannotOpen) {
#ifdef _WIN32
            // Windows needs no access rule: another program that opened the reader alone is the cause.
            QVERIFY2(line->toolTip().contains("for itself alone"), qPrintable(line->toolTip()));
#else
            QVERIFY2(line->toolTip().contains("70-qtx-reader.rules"), qPrintable(line->toolTip()));
            QVERIFY2(line->toolTip().contains("log out and in again"), qPrintable(line->toolTip()));
#endif
        } else {
            QCOMPARE(line->toolTip(), QString());
        }
    }
    QCOMPARE(w.main.size(), QSize(766, 203));
    QCOMPARE(theDesk().exchanges, 0); // the check never speaks to the reader
    QCOMPARE(theDesk().signals, 0);
    QCOMPARE(theDesk().openHandles(), 0);
}

// With the idle check off, an operation's own look at the reader shows, the
// moment the operation ends.
void ReaderStatusWindowTest::operationsShowWhatTheyFindAtOnce()
{
    Windows w;
    w.main.readerStatusWatch().setCheckIntervalMs(-1);
    ReaderStatusLine* line = statusLine(w);
    QCOMPARE(line->text(), QString());

    unplugReader();
    w.click("CheckControls");
    QCOMPARE(line->text(), NotFound);
    denyReader();
    w.click("SpeedButton1");
    QCOMPARE(line->text(), CannotOpen);
    plugReader();
    w.click("BatCheck"); // no card: no signal, but the reader was opened
    QCOMPARE(line->text(), Ready);
    QCOMPARE(theDesk().signals, 0);
}

void ReaderStatusWindowTest::statusChangesMoveNoOtherControl()
{
    Windows w;
    w.main.readerStatusWatch().setCheckIntervalMs(-1);
    letEventsRun();
    const std::map<QString, QRect> before = placesOfOtherControls(w);
    ReaderStatusLine* line = statusLine(w);
    auto* box = w.control<QGroupBox>("SpecCardGB");
    auto* readCard = w.control("CheckControls");
    for (qtx::ReaderStatus status : {qtx::ReaderStatus::CannotOpen, qtx::ReaderStatus::Ready,
                                     qtx::ReaderStatus::NotFound, qtx::ReaderStatus::CannotOpen}) {
        w.main.connection().readerStatus.note(status);
        letEventsRun();
        QCOMPARE(placesOfOtherControls(w), before);
        QCOMPARE(w.main.size(), QSize(766, 203));
        // Under Read Card, inside the left box, tall enough for its whole text.
        QCOMPARE(line->parentWidget(), box);
        QVERIFY(line->geometry().top() >= readCard->geometry().bottom());
        QVERIFY(box->contentsRect().contains(line->geometry()));
        const QRect needed = line->fontMetrics().boundingRect(QRect(0, 0, line->width() - 16, 1000),
                                                              Qt::TextWordWrap, line->text());
        QVERIFY2(needed.height() <= line->height(), qPrintable(line->text()));
    }
}

void ReaderStatusWindowTest::operationsSendTheSameWithTheCheck_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::newRow("format") << Scenario(formatCard);
    QTest::newRow("readout") << Scenario(readCard);
    QTest::newRow("permanent reader card") << Scenario(readPermanentReaderCard);
}

// The same operation on the same desk, once with the idle check off and once
// with it due at every pass of the event loop, inside the operations too: the
// reports sent, the replies taken, the opens and closes, what the window shows
// and the signals are the same, and no check ever runs inside an operation.
void ReaderStatusWindowTest::operationsSendTheSameWithTheCheck()
{
    QFETCH(Scenario, scenario);
    struct Run {
        std::vector<LoggedCall> calls;
        QStringList shown;
        int signals = 0;
        int checks = 0;
        int checksDueInOperations = 0;
        int checksInOperations = 0;
    };
    const auto run = [&](bool checking) {
        Run r;
        Windows w;
        ReaderStatusWatch& watch = w.main.readerStatusWatch();
        watch.setCheckIntervalMs(checking ? 0 : -1);
        plugReader();
        // The window's own event pump, marking the passes that a reader operation
        // makes from inside itself.
        qtx::ReaderConnection& connection = w.main.connection();
        qtx::OperationGate& gate = w.main.gate();
        int insideOperation = 0;
        connection.setEventPump([&] {
            const bool operation = gate.operationRunning();
            insideOperation += operation;
            QCoreApplication::processEvents();
            insideOperation -= operation;
        });
        QObject::connect(watch.findChild<QTimer*>("ReaderStatusCheck"), &QTimer::timeout,
                         [&] { r.checksDueInOperations += insideOperation > 0; });
        // Whether each logged call is made inside an operation, by its place in the
        // log (a call that logs nothing is overruled by the next one).
        std::map<std::size_t, bool> insideAt;
        theDesk().beforeCall = [&] { insideAt[theDesk().log.size()] = insideOperation > 0; };
        letEventsRun();
        QTemporaryDir folder;
        r.shown = scenario(w, folder.path());
        letEventsRun();
        theDesk().beforeCall = nullptr;
        for (std::size_t i = 0; i < theDesk().log.size(); ++i) {
            const desk::Event& e = theDesk().log[i];
            if (e.kind == desk::Event::Enumerate && !operationListsAt(theDesk().log, i) && insideAt.at(i))
                ++r.checksInOperations;
        }
        r.calls = operationCalls(theDesk().log, &r.checks);
        r.signals = theDesk().signals;
        return r;
    };
    const Run without = run(false);
    const Run with = run(true);

    QCOMPARE(without.checks, 0);
    QVERIFY(with.checks > 0);
    QVERIFY(with.checksDueInOperations > 0); // the guard was put to the test
    QCOMPARE(with.checksInOperations, 0);
    QVERIFY(without.signals == 1);
    QCOMPARE(with.signals, without.signals);
    QCOMPARE(with.shown, without.shown);
    QVERIFY(!without.calls.empty());
    QVERIFY(with.calls == without.calls);
}

void ReaderStatusWindowTest::failedExchangeShowsAtOnce_data()
{
    QTest::addColumn<bool>("denied");
    QTest::addColumn<bool>("unplugged");
    QTest::addColumn<QString>("shown");
    QTest::newRow("access denied, a read fails") << true << false << CannotOpen;
    QTest::newRow("unplugged") << false << true << NotFound;
    QTest::newRow("a read fails, the reader stays") << false << false << Ready;
}

// A format loses the reader at its third exchange, a write whose reply cannot be
// read; with the idle check off, the line shows it the moment the operation ends.
void ReaderStatusWindowTest::failedExchangeShowsAtOnce()
{
    QFETCH(bool, denied);
    QFETCH(bool, unplugged);
    QFETCH(QString, shown);
    Windows w;
    w.main.readerStatusWatch().setCheckIntervalMs(-1);
    plugReader();
    theDesk().putCard(desk::Card{});
    theDesk().faults[3] = {desk::Fault::ReadError};
    theDesk().beforeExchange = [&](int exchange) {
        if (exchange == 3 && denied)
            denyReader();
        if (exchange == 3 && unplugged)
            unplugReader();
    };
    w.click("SpeedButton1");
    QCOMPARE(statusLine(w)->text(), shown);
    QCOMPARE(theDesk().signals, 0);
    QCOMPARE(theDesk().openHandles(), 0);
}

// Said where the operator looks, for as long as the program runs, whatever the
// reader's status; the reason in the tooltip.
void ReaderStatusWindowTest::anUnusableReaderLockIsShownUnderTheStatus()
{
    struct UnusableLock : qtx::ReaderLock {
        bool tryLock() override { return true; }
        void unlock() override {}
        std::string unusableReason() const override { return "The reader lock /x cannot be used (why)."; }
    } lock;
    plugReader();
    Windows w({}, {}, &lock);
    ReaderStatusLine* line = statusLine(w);
    QTRY_COMPARE(line->status(), qtx::ReaderStatus::Ready);
    QCOMPARE(line->text(), Ready + "\nReader lock unusable");
    QVERIFY(line->toolTip().contains("The reader lock /x cannot be used (why)."));
    denyReader();
    QTRY_COMPARE(line->status(), qtx::ReaderStatus::CannotOpen);
    QCOMPARE(line->text(), CannotOpen + "\nReader lock unusable");
    QVERIFY(line->toolTip().contains(qtx::CannotOpenAdvice(qtx::CannotOpenCauseOfThisSystem())));
    QVERIFY(line->toolTip().contains("The reader lock /x cannot be used (why)."));
}

QTEST_MAIN(ReaderStatusWindowTest)
#include "reader_status_window_test.moc"
