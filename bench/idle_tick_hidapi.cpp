// What an idle tick of the permanent reader costs in processor time: the poll of
// cell 04 with the reader opened and closed for it, and the attempt to write any
// pending lines. Built twice: against the simulated desk (the program's own work,
// with scenarios) and against the real hidapi (the machine's HID devices as they
// are). Prints the time per tick and the share of one core at one tick per 500 ms.
//
//   idle_tick_bench [ticks]           ticks back to back (default 1200)
//   idle_tick_bench --realtime [s]    one tick every 500 ms for s seconds (default 60)
#include "reader/reader_session.h"
#include "service/permanent_reader.h"

#ifdef QTX_BENCH_DESK
#include "card/card_memory.h"
#include "simulated_desk.h"
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

class BenchUi final : public qtx::PermanentReaderUi {
public:
    std::string fileName;
    void setPermanentReaderCaption(std::string_view) override {}
    void startPermReaderTimer() override {}
    void stopPermReaderTimer() override {}
    std::string clockText() const override { return "10:20:05"; }
    bool qtxecFormatSelected() const override { return true; }
    std::string readerFileName() const override { return fileName; }
};

class BenchDate final : public qtx::DateSource {
public:
    std::string today() const override { return "13.12.2025"; }
};

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Report(const char* scenario, int ticks, double cpuSeconds, double wallSeconds)
{
    const double perTickMs = 1000.0 * cpuSeconds / ticks;
    std::printf("%-48s %6d ticks  %8.4f ms CPU/tick  %6.3f %% of a core at 500 ms", scenario, ticks,
                perTickMs, 100.0 * perTickMs / qtx::PermanentReader::IntervalMs);
    if (wallSeconds > 0)
        std::printf("  (measured %.3f %% over %.0f s)", 100.0 * cpuSeconds / wallSeconds, wallSeconds);
    std::printf("\n");
}

struct Bench {
    qtx::ReaderSession session;
    BenchUi ui;
    BenchDate date;
    qtx::PosixFileAccess files;
    qtx::ResultFileWriter writer{files, [] { return std::string("UTF-8"); }};
    qtx::PermanentReader reader{session, ui, date, writer};

    Bench() { reader.PermanentReaderClick(); }

    void backToBack(const char* scenario, int ticks)
    {
        const double start = ProcessCpuSeconds();
        for (int i = 0; i < ticks; ++i)
            reader.PermReaderTimer();
        Report(scenario, ticks, ProcessCpuSeconds() - start, 0);
    }

    void realtime(const char* scenario, int seconds)
    {
        using Clock = std::chrono::steady_clock;
        const auto begin = Clock::now();
        const double start = ProcessCpuSeconds();
        int ticks = 0;
        for (auto next = begin; next < begin + std::chrono::seconds(seconds);
             next += std::chrono::milliseconds(qtx::PermanentReader::IntervalMs)) {
            std::this_thread::sleep_until(next);
            reader.PermReaderTimer();
            ++ticks;
        }
        const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
        Report(scenario, ticks, ProcessCpuSeconds() - start, wall);
    }

    void run(const char* scenario, bool realtimeMode, int amount)
    {
        if (realtimeMode)
            realtime(scenario, amount);
        else
            backToBack(scenario, amount);
    }
};

} // namespace

int main(int argc, char** argv)
{
    const bool realtimeMode = argc > 1 && std::string(argv[1]) == "--realtime";
    const int argIndex = realtimeMode ? 2 : 1;
    const int amount = argc > argIndex ? std::atoi(argv[argIndex]) : (realtimeMode ? 60 : 1200);

#ifdef QTX_BENCH_DESK
    auto& desk = desk::SimulatedDesk::instance();
    desk.reset();
    Bench bench;
    bench.reader.PermReaderTimer(); // no card: the next one is new

    desk::Card card;
    card.setCell(0x03, qtx::CardNumberCellText(1234));
    card.setCell(0x04, "05000000");
    desk.putCard(card);
    bench.reader.PermReaderTimer(); // read once; from now on it is only polled
    desk.log.clear();
    bench.run("simulated desk, card lying there", realtimeMode, amount);

    desk.takeCard();
    desk.log.clear();
    bench.run("simulated desk, no card (read retried)", realtimeMode, amount);

    // A thousand lines waiting for a file that another program keeps locked.
    for (int n = 0; n < 1000; ++n) {
        card.setCell(0x03, qtx::CardNumberCellText(n));
        desk.putCard(card);
        bench.reader.PermReaderTimer();
        desk.takeCard();
        bench.reader.PermReaderTimer();
    }
    char folder[] = "/tmp/qtx-bench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    bench.ui.fileName = std::string(folder) + "/locked.csv";
    const int lockFd = ::open(bench.ui.fileName.c_str(), O_WRONLY | O_CREAT, 0644);
    flock(lockFd, LOCK_EX);
    desk.putCard(card);
    bench.reader.PermReaderTimer(); // the card is read; from now on it is only polled
    desk.log.clear();
    bench.run("simulated desk, 1000 lines pending, file locked", realtimeMode, amount);
    std::printf("  (%zu lines still pending)\n", bench.reader.pendingLineCount());
    ::close(lockFd);
    ::unlink(bench.ui.fileName.c_str());
    ::rmdir(folder);
#else
    Bench bench;
    bench.run("real hidapi, this machine's HID devices", realtimeMode, amount);
#endif
    return 0;
}
