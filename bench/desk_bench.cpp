// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// The reader operations against the simulated desk, answering at once and
// answering a set delay after each command (2 ms unless told). Prints a table:
// the time of each operation, its floor (exchanges x delay) and the ratio to it,
// the time over the floor and the processor time the program spends, each per
// exchange; then the idle tick's share of a core, and the reader status check's.
// Processor time leaves out what the desk spends handing its replies over on time.
//
//   desk_bench [--delay-ms MS] [--seconds S]
//
// S is the time to spend on each operation and delay (default 2); every operation
// runs at least five times and the median run is reported.
#include "bench_fakes.h"
#include "bench_measure.h"
#include "full_card.h"
#include "settable_clock.h"
#include "simulated_desk.h"
#include "the_desk.h"

#include "card/card_memory.h"
#include "gate/gated_operations.h"
#include "gate/operation_gate.h"
#include "reader/reader_device.h"
#include "reader/reader_presence.h"
#include "service/card_format.h"
#include "service/card_readout.h"
#include "system/file_access.h"
#include "text/hex_text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qtx {

namespace {

using Clock = std::chrono::steady_clock;

// A fresh desk with the card, in virtual time (nothing waits) until the run.
void freshDesk(const std::optional<desk::Card>& card)
{
    desk::SimulatedDesk& desk = theDesk();
    desk.reset();
    desk.logging = false; // the log is the simulator's cost, not the program's
    desk.card = card;
}

// One operation: prepared outside the timing before each run, then run and
// checked. The desk's reply delay is set between the two.
struct Operation {
    std::string name;
    int exchanges = 0;
    std::function<void()> prepare;
    std::function<bool()> run;
};

struct Timing {
    double medianSeconds = 0;
    double cpuSecondsPerRun = 0;
    int runs = 0;
};

std::optional<Timing> measure(const Operation& op, std::chrono::microseconds delay, double budgetSeconds)
{
    std::vector<double> wall;
    double cpu = 0;
    double spent = 0;
    while (wall.size() < 5 || spent < budgetSeconds) {
        op.prepare();
        theDesk().replyDelay = delay;
        const auto spinBefore = theDesk().spinCpu;
        const double cpuBefore = bench::CpuSeconds();
        const auto begin = Clock::now();
        const bool succeeded = op.run();
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        // The desk's spinning to answer on time is the simulator's, not the program's.
        cpu += bench::CpuSeconds() - cpuBefore -
               std::chrono::duration<double>(theDesk().spinCpu - spinBefore).count();
        theDesk().replyDelay.reset();
        if (!succeeded) {
            std::fprintf(stderr, "%s did not succeed against the desk\n", op.name.c_str());
            return std::nullopt;
        }
        wall.push_back(seconds);
        spent += seconds;
    }
    std::sort(wall.begin(), wall.end());
    return Timing{wall[wall.size() / 2], cpu / static_cast<double>(wall.size()),
                  static_cast<int>(wall.size())};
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

struct Options {
    std::chrono::microseconds delay{2000};
    double budgetSeconds = 2;
};

std::optional<Options> optionsOf(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const double value = std::atof(argv[i + 1]);
        if (name == "--delay-ms" && value > 0)
            options.delay = std::chrono::microseconds(static_cast<long long>(value * 1000));
        else if (name == "--seconds" && value > 0)
            options.budgetSeconds = value;
        else
            return std::nullopt;
    }
    if (argc % 2 == 0)
        return std::nullopt;
    return options;
}

} // namespace

int RunDeskBench(int argc, char** argv)
{
    const std::optional<Options> options = optionsOf(argc, argv);
    if (!options) {
        std::fputs("usage: desk_bench [--delay-ms MS] [--seconds S]\n", stderr);
        return 2;
    }
    const double delaySeconds = static_cast<double>(options->delay.count()) / 1e6;
    const desk::Card card = bench::FullCard();

    const SettableClock clock{{13, 45, 7, 0}};
    ReaderConnection connection;
    OperationGate gate{connection};

    char folder[] = "/tmp/qtx-bench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string resultFile = std::string(folder) + "/results.csv";
    const std::string dayFile = std::string(folder) + "/day.csv";
    std::unique_ptr<bench::PermanentReaderBench> permanent;
    std::unique_ptr<bench::PermanentReaderBench> idle;
    std::unique_ptr<bench::PermanentReaderBench> throughJournal;
    const std::unique_ptr<FileAccess> files = MakeFileAccess();
    ResultFileWriter writer{*files, [] { return std::string("UTF-8"); }};
    CardJournal journal{*files, NewJournalPath(std::string(folder) + "/")};

    const std::vector<Operation> operations = {
        {"Format Card (128 cells written and read back)", 256, [&] { freshDesk(card); },
         [&] {
             return FormatCard(connection, 12345, clock) == OperationOutcome::Done && theDesk().signals == 1;
         }},
        {"Read Card, LastPunchCell 7F", 124, [&] { freshDesk(card); },
         [&] {
             const CardReadout readout = ReadCard(connection);
             return readout.outcome == OperationOutcome::Done && readout.punches.size() == 123 &&
                    theDesk().signals == 1;
         }},
        {"Permanent reader: a new card, LastPunchCell 7F", 125,
         [&] {
             freshDesk(std::nullopt);
             permanent = std::make_unique<bench::PermanentReaderBench>(); // no file: the line waits
             permanent->reader.poll(); // the reader is empty: the next card is new
             theDesk().putCard(card);
         },
         [&] {
             permanent->reader.poll();
             return theDesk().signals == 1 && permanent->reader.pendingLineCount() == 1;
         }},
        // The whole of a card through the journal: its record synced before the
        // signal, the signal noted, the write noted and synced, the line synced in
        // the result file, the journal cut and synced.
        {"Permanent reader: a new card written through the journal, LastPunchCell 7F", 125,
         [&] {
             freshDesk(std::nullopt);
             throughJournal = std::make_unique<bench::PermanentReaderBench>(resultFile);
             throughJournal->reader.poll();
             theDesk().putCard(card);
         },
         [&] {
             throughJournal->reader.poll();
             return theDesk().signals == 1 && throughJournal->reader.pendingLineCount() == 0;
         }},
        {"Permanent reader: idle tick, the card read already", 1,
         [&] {
             if (idle && idle->reader.cardMarker() == CardMarker::Yellow)
                 return; // from the run before
             freshDesk(std::nullopt);
             idle = std::make_unique<bench::PermanentReaderBench>(resultFile);
             idle->reader.poll();
             theDesk().putCard(card);
             idle->reader.poll();
         },
         [&] {
             const int signals = theDesk().signals;
             idle->reader.poll();
             return theDesk().signals == signals && idle->reader.pendingLineCount() == 0;
         }},
        {"ConnectReader, 20 other HID devices listed first", 0,
         [&] {
             if (theDesk().devices.size() == 21)
                 return;
             freshDesk(std::nullopt);
             theDesk().devices.clear();
             for (int k = 0; k < 20; ++k)
                 theDesk().addDevice(0x046D, static_cast<std::uint16_t>(0xC500 + k),
                                     "/dev/hidraw" + std::to_string(k + 1));
             theDesk().addDevice(0x2047, 0x0301, "/dev/hidraw0");
         },
         [&] {
             const bool found = ConnectReader(connection);
             CloseReader(connection);
             return found;
         }},
        {"The permanent reader's line appended to the result file, data synced", 0,
         [&] { freshDesk(std::nullopt); },
         [&] {
             bool byteOrderMark = false;
             return writer.write(resultFile, permanent->reader.pendingLines(), byteOrderMark);
         }},
        // A write the journal notes first reads the file through, to count how
        // often each new line stands there already: a day's file of 5,000 lines.
        {"The permanent reader's line appended after a look through 5,000 lines, data synced", 0,
         [&] {
             freshDesk(std::nullopt);
             if (!std::filesystem::exists(dayFile)) {
                 std::string day;
                 for (int k = 0; k < 5000; ++k)
                     day += "QTX;13.12.2025;10:20:05;" + std::to_string(k) + ";31;10:05:12\r\n";
                 ReplaceWholeFile(dayFile, day);
             }
         },
         [&] {
             bool byteOrderMark = false;
             return writer.write(dayFile, permanent->reader.pendingLines(), byteOrderMark,
                                 ResultFileWriter::Missing::Fail,
                                 [](const Appending& appending) { return !appending.standing.empty(); });
         }},
        // What the journal adds to every card: its lines in before the signal, and
        // out again once they are in the result file, each synced.
        {"The card's line into the journal, data synced (before the signal)", 0,
         [&] {
             freshDesk(std::nullopt);
             journal.clear();
         },
         [&] { return journal.add(resultFile, permanent->reader.pendingLines()); }},
        {"The write noted in the journal, synced (before the result file's append)", 0,
         [&] {
             freshDesk(std::nullopt);
             journal.clear();
             journal.add(resultFile, permanent->reader.pendingLines());
         },
         [&] {
             const std::string line = "QTX;13.12.2025;10:20:05;1;31;10:05:12\r\n";
             journal.writing(resultFile, Appending{1000, line, {line}, {0}});
             return true;
         }},
        {"The journal emptied after the line reached the result file, synced", 0,
         [&] {
             freshDesk(std::nullopt);
             journal.add(resultFile, permanent->reader.pendingLines());
         },
         [&] {
             journal.clear();
             return true;
         }},
    };

    const double delayMs = delaySeconds * 1e3;
    std::printf(
        "| Operation | Exchanges | At once | Per exchange | At %g ms | Floor | Ratio | Over the floor, "
        "per exchange | Own processor time per exchange |\n",
        delayMs);
    std::printf("|---|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    double worstRatio = 0, worstOwn = 0;
    std::vector<std::pair<Timing, Timing>> timings;
    for (const Operation& op : operations) {
        const auto atOnce = measure(op, std::chrono::microseconds(0), options->budgetSeconds);
        const auto delayed = atOnce ? measure(op, options->delay, options->budgetSeconds) : std::nullopt;
        if (!delayed)
            return 1;
        timings.emplace_back(*atOnce, *delayed);
        const double floor = op.exchanges * delaySeconds;
        std::printf("| %s | %d | %s | ", op.name.c_str(), op.exchanges,
                    timeText(atOnce->medianSeconds).c_str());
        if (op.exchanges == 0) {
            std::printf("– | %s | 0 | – | – | – |\n", timeText(delayed->medianSeconds).c_str());
            continue;
        }
        const double ratio = delayed->medianSeconds / floor;
        const double over = (delayed->medianSeconds - floor) / op.exchanges;
        const double own = delayed->cpuSecondsPerRun / op.exchanges;
        worstRatio = std::max(worstRatio, ratio);
        worstOwn = std::max(worstOwn, own);
        std::printf("%s | %s | %s | %.4f | %s | %s |\n",
                    timeText(atOnce->medianSeconds / op.exchanges).c_str(),
                    timeText(delayed->medianSeconds).c_str(), timeText(floor).c_str(), ratio,
                    timeText(over).c_str(), timeText(own).c_str());
    }

    // The idle tick's processor time in three situations; its waits are sleeps.
    const double interval = PermanentReader::IntervalMs / 1e3;
    double worstIdle = 0;
    std::printf("\n| Idle tick | Processor time a tick, at once | At %g ms | Share of a core, one tick every "
                "%d ms |\n|---|--:|--:|--:|\n",
                delayMs, PermanentReader::IntervalMs);
    const auto idleRow = [&](const char* situation, const Timing& atOnce, const Timing& delayed) {
        const double share = std::max(atOnce.cpuSecondsPerRun, delayed.cpuSecondsPerRun) / interval;
        worstIdle = std::max(worstIdle, share);
        std::printf("| %s | %s | %s | %.3f %% |\n", situation, timeText(atOnce.cpuSecondsPerRun).c_str(),
                    timeText(delayed.cpuSecondsPerRun).c_str(), 100 * share);
    };
    idleRow("the card read already, lying there", timings[4].first, timings[4].second);

    const Operation noCard = {"idle tick without a card", 2,
                              [&] {
                                  if (permanent->reader.cardMarker() != CardMarker::White ||
                                      permanent->reader.pendingLineCount() != 0)
                                      permanent = std::make_unique<bench::PermanentReaderBench>(resultFile);
                                  freshDesk(std::nullopt);
                              },
                              [&] {
                                  permanent->reader.poll();
                                  return permanent->reader.cardMarker() == CardMarker::White;
                              }};
    // Each poll times out, is retried over a reopened reader and times out again.
    const auto noCardAtOnce = measure(noCard, std::chrono::microseconds(0), options->budgetSeconds);
    const auto noCardDelayed = measure(noCard, options->delay, options->budgetSeconds);
    if (!noCardAtOnce || !noCardDelayed)
        return 1;
    idleRow("no card (each poll times out twice)", *noCardAtOnce, *noCardDelayed);

    // A thousand lines waiting for a result file that another program holds.
    const std::unique_ptr<FileAccess> otherProgram = MakeFileAccess();
    FileHandle held = otherProgram->open(resultFile, OpenMode::AppendExisting).file;
    if (!held.valid())
        held = otherProgram->open(resultFile, OpenMode::CreateNew).file;
    if (!held.valid() || !otherProgram->lockExclusive(held)) {
        std::fprintf(stderr, "cannot hold %s\n", resultFile.c_str());
        return 1;
    }
    permanent = std::make_unique<bench::PermanentReaderBench>(resultFile);
    freshDesk(std::nullopt);
    permanent->reader.poll();
    for (int n = 0; n < 1000; ++n) {
        desk::Card numbered = card;
        numbered.setCell(CardKindCell, "05000000");
        numbered.setCell(CardNumberCell, CardNumberCellText(n));
        theDesk().putCard(numbered);
        permanent->reader.poll();
        theDesk().takeCard();
        permanent->reader.poll();
    }
    const Operation pending = {"idle tick, 1000 lines pending", 1,
                               [&] {
                                   if (!theDesk().card) {
                                       theDesk().putCard(card);
                                       permanent->reader.poll(); // marked; no line while held
                                   }
                               },
                               [&] {
                                   permanent->reader.poll();
                                   return permanent->reader.pendingLineCount() >= 1000;
                               }};
    const auto pendingAtOnce = measure(pending, std::chrono::microseconds(0), options->budgetSeconds);
    const auto pendingDelayed = measure(pending, options->delay, options->budgetSeconds);
    held.close();
    if (!pendingAtOnce || !pendingDelayed)
        return 1;
    idleRow("1000 lines pending, the result file held by another program", *pendingAtOnce, *pendingDelayed);

    // The reader status check while the window is idle: the reader's IDs listed,
    // the reader opened and closed. Nothing waits in it.
    const double checkInterval = ReaderStatusCheckIntervalMs / 1e3;
    double worstCheck = 0;
    std::printf(
        "\n| Reader status check | Processor time a check | Share of a core, one check every %d ms |\n"
        "|---|--:|--:|\n",
        ReaderStatusCheckIntervalMs);
    const struct {
        const char* situation;
        ReaderStatus status;
        std::function<void()> arrange;
    } checks[] = {
        {"reader ready, 20 other HID devices listed first", ReaderStatus::Ready,
         [] {
             for (int k = 0; k < 20; ++k)
                 theDesk().addDevice(0x046D, static_cast<std::uint16_t>(0xC500 + k),
                                     "/dev/hidraw" + std::to_string(k + 1));
         }},
        {"reader listed but cannot be opened", ReaderStatus::CannotOpen,
         [] { theDesk().devices.front().openable = false; }},
        {"no reader", ReaderStatus::NotFound, [] { theDesk().devices.clear(); }},
    };
    for (const auto& check : checks) {
        const Operation op = {
            check.situation, 0,
            [&] {
                freshDesk(std::nullopt);
                check.arrange();
            },
            [&] { return CheckReaderStatus(gate) && connection.readerStatus.status() == check.status; }};
        const auto timing = measure(op, std::chrono::microseconds(0), options->budgetSeconds);
        if (!timing)
            return 1;
        const double share = timing->cpuSecondsPerRun / checkInterval;
        worstCheck = std::max(worstCheck, share);
        std::printf("| %s | %s | %.5f %% |\n", check.situation, timeText(timing->cpuSecondsPerRun).c_str(),
                    100 * share);
    }
    // Counted as if both ran at their full rates; in the program an operation's
    // look at the reader puts the next check off, so while the permanent reader
    // polls the check does not run at all.
    const double idleTogether = worstIdle + worstCheck;

    std::printf(
        "\nTargets: ratio at most 1.05 (worst %.4f: %s); own time at most 0.1 ms per exchange (worst "
        "%s: %s); idle at most 0.5 %% of a core (worst %.3f %% polling, %.3f %% with the status check: "
        "%s).\n",
        worstRatio, worstRatio <= 1.05 ? "holds" : "missed", timeText(worstOwn).c_str(),
        worstOwn <= 1e-4 ? "holds" : "missed", 100 * worstIdle, 100 * idleTogether,
        idleTogether <= 0.005 ? "holds" : "missed");

    permanent.reset();
    idle.reset();
    std::filesystem::remove_all(folder);
    return 0;
}

} // namespace qtx

int main(int argc, char** argv)
{
    return qtx::RunDeskBench(argc, argv);
}
