// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct hid_device_;

namespace desk {

using Report = std::vector<std::uint8_t>;

// One HID device the desk lists. Only the reader (0x2047:0x0301) answers.
struct HidDevice {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::string path;
    bool openable = true;

    bool operator==(const HidDevice&) const = default;
};

struct Card {
    std::array<std::array<std::uint8_t, 4>, 128> cells{};

    void setCell(int address, const std::string& hexText);
    std::string cellText(int address) const;

    bool operator==(const Card&) const = default;
};

// What happens to one exchange (one read or write command report).
enum class Fault {
    None,
    Silent,     // no reply at all; the read times out
    Late,       // the reply comes after the timeout and waits for the next read
    Short,      // the reply stops after Fault::shortLength delivered bytes
    ReadError,  // the read fails with -1, as when the reader is unplugged
    WrongReply, // reply byte 1 is not the command code
    Ignored,    // the card does not take a write, but the reader answers
};

struct PlannedFault {
    Fault fault = Fault::None;
    int shortLength = 0;
};

struct Event {
    enum Kind { Enumerate, Open, OpenFailed, NonBlocking, Write, Read, Close } kind;
    int handle = 0;
    std::string path;
    Report bytes; // the report written, or the bytes a read delivered
    int result = 0;
    // The IDs an enumeration asked for; 0 lists any.
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

// A desk with a reader, the card lying on it and other HID devices, standing in for
// the hidapi library. Exchanges are counted from 1 over the desk's whole life
// (signals are not exchanges). Time is virtual unless a reply delay is set: a read
// that times out advances the desk's clock instead of waiting. A handle whose
// device has left the list (a reader unplugged) fails every later write and read.
class SimulatedDesk {
public:
    static SimulatedDesk& instance();

    // One reader at /dev/hidraw0, no card, no faults, empty log.
    void reset();

    std::vector<HidDevice> devices;
    std::optional<Card> card;
    bool enumerationFails = false;

    // Plans for chosen exchanges (1-based), and a hook that runs before each
    // exchange is answered, with its number.
    std::map<int, PlannedFault> faults;
    std::map<int, std::optional<Card>> cardChanges; // card put (value) or taken (nullopt)
    std::function<void(int exchange)> beforeExchange;
    // The bytes the reader delivers at a chosen exchange in place of its answer,
    // whatever the command, card and address; none at all read as no reply.
    std::map<int, Report> rawReplies;
    // Cells that keep their value when written.
    std::vector<int> writeProtectedCells;

    // Real time: each reply arrives this long after its command, and a read waits
    // for it, or for its whole timeout when no reply comes. Unset: virtual time.
    std::optional<std::chrono::microseconds> replyDelay;
    // Processor time spent handing replies over on time; not the program's.
    std::chrono::nanoseconds spinCpu{0};
    // Whether calls are logged; a long-running desk turns it off.
    bool logging = true;
    // Run around every hidapi call: the preloaded desk shares its state with other
    // processes there.
    std::function<void()> beforeCall;
    std::function<void()> afterCall;

    // What happened.
    std::vector<Event> log;
    int exchanges = 0;
    int signals = 0;
    long long virtualMs = 0;

    // Helpers for tests.
    void putCard(Card c) { card = std::move(c); }
    void takeCard() { card.reset(); }
    void addDevice(std::uint16_t vendor, std::uint16_t product, std::string path, bool openable = true);
    int openHandles() const { return static_cast<int>(open_.size()); }
    int liveEnumerations() const { return liveEnumerations_; }
    std::vector<Report> writtenReports() const;
    int count(Event::Kind kind) const;

    // hidapi entry points.
    struct ::hid_device_* open(const char* path);
    void close(struct ::hid_device_* handle);
    int write(struct ::hid_device_* handle, const std::uint8_t* data, std::size_t length);
    int read(struct ::hid_device_* handle, std::uint8_t* data, std::size_t length, int timeoutMs);
    void noteEnumerate(bool listed, std::uint16_t vendorId, std::uint16_t productId);
    void noteFreeEnumeration() { --liveEnumerations_; }
    void noteNonBlocking(struct ::hid_device_* handle);

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Pending {
        Report bytes;
        bool late = false;
        bool readError = false;
        TimePoint readyAt{}; // real time only
    };
    struct Handle {
        int id = 0;
        std::string path;
        bool isReader = false;
        bool gone = false;
        std::deque<Pending> input;
    };
    std::optional<Pending> answer(const std::uint8_t* data, std::size_t length);
    static Report replyFrame(std::vector<std::uint8_t> payload);
    void note(Event event);
    bool stillListed(Handle& handle);
    bool arrivesWithin(const Pending& reply, int timeoutMs);
    void waitOut(int timeoutMs);

    std::map<struct ::hid_device_*, Handle> open_;
    int nextHandle_ = 1;
    int liveEnumerations_ = 0;
};

} // namespace desk
