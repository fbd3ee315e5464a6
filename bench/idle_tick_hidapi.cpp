// What an idle tick of the permanent reader costs over the system's own hidapi,
// with this machine's HID devices as they are (and its reader, if one is plugged
// in): the poll of cell 04 with the reader opened and closed for it. Prints the
// processor time per tick and the share of one core at one tick every 500 ms.
//
//   idle_tick_hidapi [ticks]           ticks back to back (default 1200)
//   idle_tick_hidapi --realtime [s]    one tick every 500 ms for s seconds (default 60)
#include "bench_fakes.h"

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
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    const double cpuBefore = cpuSeconds();
    int ticks = 0;
    if (realtime) {
        for (auto next = begin; next < begin + std::chrono::seconds(amount);
             next += std::chrono::milliseconds(qtx::PermanentReader::IntervalMs), ++ticks) {
            std::this_thread::sleep_until(next);
            bench.reader.PermReaderTimer();
        }
    } else {
        for (; ticks < amount; ++ticks)
            bench.reader.PermReaderTimer();
    }
    const double cpu = cpuSeconds() - cpuBefore;
    const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
    const double perTickMs = 1e3 * cpu / ticks;
    std::printf("System hidapi, this machine's HID devices: %d ticks, %.4f ms of processor time a tick, "
                "%.3f %% of a core at one tick every %d ms",
                ticks, perTickMs, 100 * perTickMs / qtx::PermanentReader::IntervalMs,
                qtx::PermanentReader::IntervalMs);
    if (realtime)
        std::printf(" (measured: %.3f %% over %.0f s)", 100 * cpu / wall, wall);
    std::printf("\n");
    return 0;
}
