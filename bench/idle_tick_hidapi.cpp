// What an idle tick of the permanent reader costs over the system's own hidapi,
// with this machine's HID devices as they are (and its reader, if one is plugged
// in): the poll of cell 04 with the reader opened and closed for it. Then the same
// for the window's reader status check (the reader's IDs listed, the reader opened
// and closed). Prints the processor time of each and its share of one core at
// its own rate, and the two together.
//
//   idle_tick_hidapi [ticks]           ticks back to back, then as many checks (default 1200)
//   idle_tick_hidapi --realtime [s]    one tick every 500 ms and a check every 2 s, for s
//                                      seconds (default 60)
#include "bench_fakes.h"
#include "status_words.h"

#include "reader/reader_presence.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Processor time per call of step, over count calls back to back, in ms.
template <typename Step> double cpuMsPerCall(int count, Step step)
{
    const double before = cpuSeconds();
    for (int k = 0; k < count; ++k)
        step();
    return 1e3 * (cpuSeconds() - before) / count;
}

} // namespace

int main(int argc, char** argv)
{
    const bool realtime = argc > 1 && std::string(argv[1]) == "--realtime";
    const int argIndex = realtime ? 2 : 1;
    const int amount = argc > argIndex ? std::atoi(argv[argIndex]) : (realtime ? 60 : 1200);
    if (amount <= 0) {
        std::fputs("usage: idle_tick_hidapi [ticks] | --realtime [seconds]\n", stderr);
        return 2;
    }

    bench::PermanentReaderBench bench;
    qtx::ReaderSession checkSession;
    constexpr int tickMs = qtx::PermanentReader::IntervalMs;
    constexpr int checkMs = qtx::ReaderStatusCheckIntervalMs;
    if (realtime) {
        using Clock = std::chrono::steady_clock;
        const auto begin = Clock::now();
        const double cpuBefore = cpuSeconds();
        int ticks = 0;
        for (auto next = begin; next < begin + std::chrono::seconds(amount);
             next += std::chrono::milliseconds(tickMs), ++ticks) {
            std::this_thread::sleep_until(next);
            bench.reader.tick();
            if (ticks % (checkMs / tickMs) == 0)
                qtx::CheckReaderStatus(checkSession);
        }
        const double cpu = cpuSeconds() - cpuBefore;
        const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
        std::printf("System hidapi, this machine's HID devices: one idle tick every %d ms and one status "
                    "check every %d ms for %.0f s: %.3f %% of a core (reader status: %s)\n",
                    tickMs, checkMs, wall, 100 * cpu / wall, StatusWords(checkSession.readerStatus.status()));
        return 0;
    }

    const double tickCpuMs = cpuMsPerCall(amount, [&] { bench.reader.tick(); });
    const double checkCpuMs = cpuMsPerCall(amount, [&] { qtx::CheckReaderStatus(checkSession); });
    const double tickShare = tickCpuMs / tickMs;
    const double checkShare = checkCpuMs / checkMs;
    std::printf("System hidapi, this machine's HID devices: %d ticks, %.4f ms of processor time a tick, "
                "%.3f %% of a core at one tick every %d ms\n",
                amount, tickCpuMs, 100 * tickShare, tickMs);
    std::printf(
        "Reader status check (%s): %d checks, %.4f ms of processor time a check, %.3f %% of a core at "
        "one check every %d ms; with the idle tick %.3f %%\n",
        StatusWords(checkSession.readerStatus.status()), amount, checkCpuMs, 100 * checkShare, checkMs,
        100 * (tickShare + checkShare));
    return 0;
}
