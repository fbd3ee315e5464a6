// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// The main window's own cost: Format Card and Read Card clicked on the real main
// window (TQTXst with its countdown monitor and punch list, built as the window
// tests build them) on the offscreen platform, against the simulated desk linked
// in place of hidapi and answering each exchange a set delay after its command
// (2 ms unless told). A click goes through all the window adds to the core's
// operation: the button's double-click filter, the gate with the machine's reader
// lock (a file in a temporary folder), the event pump at every exchange, the cell
// registers and the status line, and for Read Card the punch list shown; then one
// pass of the event loop, for what the click left to be drawn. Prints, for each
// operation, the median time of a click, its exchanges, the floor (exchanges x
// delay), the ratio to the floor, the window's own time per exchange
// ((time - floor) / exchanges) and its processor time per exchange (without what
// the desk spends handing its replies over on time); beside them the click
// against a desk that answers at once.
//
//   window_bench [--delay-ms MS] [--runs N] [--warm-up N] [--tsv]
//
// Each operation runs N times (default 15) after N warm-up runs (default 3) and
// the median run is reported. --tsv prints one tab-separated line an operation,
// for scripts/bench-window: name, exchanges, time, floor, ratio, own time per
// exchange, processor time per exchange, time at once (seconds).
//
// The window classes are named without a namespace from inside namespace qtx, so
// that this builds whether they lie in the global namespace or in qtx.
#include "bench_measure.h"
#include "full_card.h"
#include "program_window_set.h"

#include "simulated_desk.h"
#include "the_desk.h"

#include "card/card_memory.h"
#include "frontend/system_services.h"
#include "text/hex_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageLogContext>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace qtx;

namespace qtx {
namespace {

using BenchClock = std::chrono::steady_clock;

// A fresh desk with the card; the log is the simulator's cost, not the window's.
void freshDesk(const desk::Card& card)
{
    desk::SimulatedDesk& desk = theDesk();
    desk.reset();
    desk.logging = false;
    desk.card = card;
}

// One click: prepared outside the timing before each run, then clicked, and
// checked after the timing.
struct Operation {
    std::string name;
    std::function<void()> prepare;
    QAbstractButton* button = nullptr;
    std::function<bool()> succeeded;
};

struct Timing {
    double medianSeconds = 0;
    double cpuSecondsPerRun = 0;
    int exchanges = 0;
};

struct Options {
    std::chrono::microseconds delay{2000};
    int runs = 15;
    int warmUp = 3;
    bool tsv = false;
};

std::optional<Timing> measure(const Operation& op, std::chrono::microseconds delay, const Options& options)
{
    std::vector<double> wall;
    double cpu = 0;
    std::optional<int> exchanges;
    for (int run = -options.warmUp; run < options.runs; ++run) {
        op.prepare();
        if (delay.count() > 0)
            theDesk().replyDelay = delay;
        const auto spinBefore = theDesk().spinCpu;
        const int exchangesBefore = theDesk().exchanges;
        const double cpuBefore = bench::CpuSeconds();
        const auto begin = BenchClock::now();
        op.button->click();
        QCoreApplication::processEvents();
        const double seconds = std::chrono::duration<double>(BenchClock::now() - begin).count();
        // The desk's spinning to answer on time is the simulator's, not the window's.
        const double cpuOfRun = bench::CpuSeconds() - cpuBefore -
                                std::chrono::duration<double>(theDesk().spinCpu - spinBefore).count();
        const int exchangesOfRun = theDesk().exchanges - exchangesBefore;
        theDesk().replyDelay.reset();
        if (!op.succeeded()) {
            std::fprintf(stderr, "%s did not succeed against the desk\n", op.name.c_str());
            return std::nullopt;
        }
        if (exchanges && *exchanges != exchangesOfRun) {
            std::fprintf(stderr, "%s took %d exchanges, and %d before\n", op.name.c_str(), exchangesOfRun,
                         *exchanges);
            return std::nullopt;
        }
        exchanges = exchangesOfRun;
        if (run < 0)
            continue;
        wall.push_back(seconds);
        cpu += cpuOfRun;
    }
    std::sort(wall.begin(), wall.end());
    return Timing{wall[wall.size() / 2], cpu / static_cast<double>(wall.size()), *exchanges};
}

std::string timeText(double seconds)
{
    char text[32];
    if (seconds >= 0.1)
        std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f µs", seconds * 1e6);
    return text;
}

std::optional<Options> optionsOf(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--tsv") {
            options.tsv = true;
            continue;
        }
        if (i + 1 == argc)
            return std::nullopt;
        const double value = std::atof(argv[++i]);
        if (name == "--delay-ms" && value > 0)
            options.delay = std::chrono::microseconds(static_cast<long long>(value * 1000));
        else if (name == "--runs" && value >= 1)
            options.runs = static_cast<int>(value);
        else if (name == "--warm-up" && value >= 0)
            options.warmUp = static_cast<int>(value);
        else
            return std::nullopt;
    }
    return options;
}

// The offscreen platform says at every window shown that it cannot raise it; the
// benchmark's table is all its output.
void quietOffscreenPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::fputs(qFormatLogMessage(type, context, message).toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

// The main window's own button of that name; the punch list has buttons of its own.
QAbstractButton* mainWindowButton(QWidget& window, const char* name)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>(name))
        if (button->window() == &window)
            return button;
    return nullptr;
}

} // namespace

int RunWindowBench(int argc, char** argv)
{
    const std::optional<Options> options = optionsOf(argc, argv);
    if (!options) {
        std::fputs("usage: window_bench [--delay-ms MS] [--runs N] [--warm-up N] [--tsv]\n", stderr);
        return 2;
    }
    // The data folder (the journal) and the reader lock of the benchmark's own, as
    // the window tests have them.
    const QTemporaryDir own;
    if (!own.isValid())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", own.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", own.filePath(QStringLiteral("config")).toUtf8());
    qputenv("QTX_READER_LOCK", own.filePath(QStringLiteral("reader.lock")).toUtf8());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", own.path().toUtf8()); // Qt wants one, made for the user alone
    qInstallMessageHandler(quietOffscreenPlatform);
    QApplication app(argc, argv);

    // The program's own services, as main.cpp builds them, and its windows.
    const qtx::SystemServices system;
    theDesk().reset();
    ProgramWindowSet windows(system.services());
    windows.main.show();
    QCoreApplication::processEvents();
    // Every click is a minute after the one before: none is the second click of a
    // double-click.
    windows.main.setClickTime(
        [time = BenchClock::time_point()]() mutable { return time += std::chrono::minutes(1); });

    auto* number = windows.main.findChild<QLineEdit*>(QStringLiteral("FCnum"));
    auto* increment = windows.main.findChild<QCheckBox*>(QStringLiteral("FCinc"));
    auto* punches = windows.punchList.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    QAbstractButton* formatButton = mainWindowButton(windows.main, "SpeedButton1");
    QAbstractButton* readButton = mainWindowButton(windows.main, "CheckControls");
    if (!number || !increment || !punches || !formatButton || !readButton) {
        std::fputs("window_bench: a control of the main window or the punch list is missing\n", stderr);
        return 1;
    }
    increment->setChecked(true);
    const desk::Card card = bench::FullCard();

    const std::vector<Operation> operations = {
        {"Format Card",
         [&] {
             freshDesk(card);
             number->setText(QStringLiteral("12345"));
         },
         formatButton, [&] { return number->text() == QStringLiteral("12346") && theDesk().signals == 1; }},
        // The operator closes the punch list before the next card.
        {"Read Card",
         [&] {
             freshDesk(card);
             windows.punchList.hide();
             QCoreApplication::processEvents();
         },
         readButton,
         [&] {
             return windows.punchList.isVisible() && punches->rowCount() >= 123 && theDesk().signals == 1;
         }},
    };

    const double delaySeconds = static_cast<double>(options->delay.count()) / 1e6;
    if (!options->tsv) {
        std::printf(
            "| Click on the main window | Exchanges | At once | At %g ms | Floor | Ratio | Over the floor, "
            "per exchange | Processor time per exchange |\n",
            delaySeconds * 1e3);
        std::printf("|---|--:|--:|--:|--:|--:|--:|--:|\n");
    }
    for (const Operation& op : operations) {
        const auto atOnce = measure(op, std::chrono::microseconds(0), *options);
        const auto delayed = measure(op, options->delay, *options);
        if (!atOnce || !delayed)
            return 1;
        const int exchanges = delayed->exchanges;
        const double floor = exchanges * delaySeconds;
        const double ratio = delayed->medianSeconds / floor;
        const double own = (delayed->medianSeconds - floor) / exchanges;
        const double cpu = delayed->cpuSecondsPerRun / exchanges;
        if (options->tsv) {
            std::printf("%s\t%d\t%.9f\t%.9f\t%.6f\t%.9f\t%.9f\t%.9f\n", op.name.c_str(), exchanges,
                        delayed->medianSeconds, floor, ratio, own, cpu, atOnce->medianSeconds);
        } else {
            std::printf("| %s | %d | %s | %s | %s | %.4f | %s | %s |\n", op.name.c_str(), exchanges,
                        timeText(atOnce->medianSeconds).c_str(), timeText(delayed->medianSeconds).c_str(),
                        timeText(floor).c_str(), ratio, timeText(own).c_str(), timeText(cpu).c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}

} // namespace qtx

int main(int argc, char** argv)
{
    return qtx::RunWindowBench(argc, argv);
}
