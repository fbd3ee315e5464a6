// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// What an idle tick of the permanent reader costs over the system's own hidapi,
// with this machine's HID devices as they are (and its reader, if one is plugged
// in): the poll of cell 04 with the reader opened and closed for it. Then the same
// for the window's reader status check (the reader's IDs listed, the reader opened
// and closed). Prints the processor time of each and its share of one core at
// its own rate, and the two together. Last, hidapi's listing of every HID device
// against its listing of the reader's IDs only, which is what the program asks
// for: the time a listing takes and its processor time.
//
//   idle_tick_hidapi [ticks]           ticks back to back, then as many checks (default 1200)
//   idle_tick_hidapi --realtime [s]    one tick every 500 ms and a check every 2 s, for s
//                                      seconds (default 60)
#include "bench_fakes.h"
#include "bench_measure.h"
#include "status_words.h"

#include "gate/gated_operations.h"
#include "gate/operation_gate.h"
#include "reader/reader_device.h"
#include "reader/reader_presence.h"

#include <hidapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace qtx {

namespace {

// Processor time per call of step, over count calls back to back, in ms.
template <typename Step> double cpuMsPerCall(int count, Step step)
{
    const double before = bench::CpuSeconds();
    for (int k = 0; k < count; ++k)
        step();
    return 1e3 * (bench::CpuSeconds() - before) / count;
}

// One listing of the HID devices with the IDs asked for (0 asks for any); the
// devices listed.
int listDevices(unsigned short vendorId, unsigned short productId)
{
    hid_device_info* devices = hid_enumerate(vendorId, productId);
    int count = 0;
    for (hid_device_info* node = devices; node; node = node->next)
        ++count;
    if (devices)
        hid_free_enumeration(devices);
    return count;
}

// Every HID device listed against the reader's IDs only. The two take turns,
// listing by listing, so that the machine's load weighs on both alike and their
// ratio holds.
void compareListings(int count)
{
    struct Listing {
        const char* what;
        unsigned short vendorId, productId;
        double wallMs = 0, cpuMs = 0;
        int listed = 0;
    } listings[] = {{"every HID device", 0, 0}, {"the reader's IDs only", ReaderVendorId, ReaderProductId}};
    for (int k = 0; k < count; ++k)
        for (Listing& l : listings) {
            const auto wallBefore = std::chrono::steady_clock::now();
            const double cpuBefore = bench::CpuSeconds();
            l.listed = listDevices(l.vendorId, l.productId);
            l.cpuMs += 1e3 * (bench::CpuSeconds() - cpuBefore) / count;
            l.wallMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallBefore)
                    .count() /
                count;
        }
    for (const Listing& l : listings)
        std::printf("hid_enumerate, %s: %d devices listed, %.4f ms a listing, %.4f ms of processor time\n",
                    l.what, l.listed, l.wallMs, l.cpuMs);
    std::printf("Every device against the reader's IDs: %.2f times the time, %.2f times the processor time\n",
                listings[0].wallMs / listings[1].wallMs, listings[0].cpuMs / listings[1].cpuMs);
}

} // namespace

int RunIdleTickBench(int argc, char** argv)
{
    const bool realtime = argc > 1 && std::string(argv[1]) == "--realtime";
    const int argIndex = realtime ? 2 : 1;
    const int amount = argc > argIndex ? std::atoi(argv[argIndex]) : (realtime ? 60 : 1200);
    if (amount <= 0) {
        std::fputs("usage: idle_tick_hidapi [ticks] | --realtime [seconds]\n", stderr);
        return 2;
    }

    bench::PermanentReaderBench bench;
    ReaderConnection checkConnection;
    OperationGate checkGate{checkConnection};
    constexpr int tickMs = PermanentReader::IntervalMs;
    constexpr int checkMs = ReaderStatusCheckIntervalMs;
    if (realtime) {
        using Clock = std::chrono::steady_clock;
        const auto begin = Clock::now();
        const double cpuBefore = bench::CpuSeconds();
        int ticks = 0;
        for (auto next = begin; next < begin + std::chrono::seconds(amount);
             next += std::chrono::milliseconds(tickMs), ++ticks) {
            std::this_thread::sleep_until(next);
            bench.reader.poll();
            if (ticks % (checkMs / tickMs) == 0)
                CheckReaderStatus(checkGate);
        }
        const double cpu = bench::CpuSeconds() - cpuBefore;
        const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
        std::printf("System hidapi, this machine's HID devices: one idle tick every %d ms and one status "
                    "check every %d ms for %.0f s: %.3f %% of a core (reader status: %s)\n",
                    tickMs, checkMs, wall, 100 * cpu / wall,
                    StatusWords(checkConnection.readerStatus.status()));
        return 0;
    }

    const double tickCpuMs = cpuMsPerCall(amount, [&] { bench.reader.poll(); });
    const double checkCpuMs = cpuMsPerCall(amount, [&] { CheckReaderStatus(checkGate); });
    const double tickShare = tickCpuMs / tickMs;
    const double checkShare = checkCpuMs / checkMs;
    std::printf("System hidapi, this machine's HID devices: %d ticks, %.4f ms of processor time a tick, "
                "%.3f %% of a core at one tick every %d ms\n",
                amount, tickCpuMs, 100 * tickShare, tickMs);
    std::printf(
        "Reader status check (%s): %d checks, %.4f ms of processor time a check, %.3f %% of a core at "
        "one check every %d ms; with the idle tick %.3f %%\n",
        StatusWords(checkConnection.readerStatus.status()), amount, checkCpuMs, 100 * checkShare, checkMs,
        100 * (tickShare + checkShare));
    compareListings(amount);
    return 0;
}

} // namespace qtx

int main(int argc, char** argv)
{
    return qtx::RunIdleTickBench(argc, argv);
}
