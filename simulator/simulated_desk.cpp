// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "simulated_desk.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <thread>

// Plays a card reader in memory behind calls shaped like hidapi's. write() logs a report and
// passes one meant for the reader to answer(), which checks the frame, works on the shared card
// and gives at most one reply. read() takes replies from the handle's own queue, oldest first, or
// lets the timeout pass. Faults, card changes and raw replies are looked up by exchange number.
// close(), write() and read() throw unless the handle came from open() and is still open.
struct hid_device_ {
    int id;
};

namespace desk {

namespace {

constexpr std::uint16_t ReaderVendor = 0x2047;
constexpr std::uint16_t ReaderProduct = 0x0301;
constexpr std::size_t ReportBytes = 64;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    throw std::invalid_argument("not a hex digit");
}

// Written independently of the program's own checksum, as the reader's firmware
// would: plain sum, except that 80 + 80 gives FF.
std::uint8_t readerChecksum(const std::uint8_t* bytes, std::size_t length)
{
    // The exception holds for the running sum, not just the first two bytes: 01 7F 80 reaches 80
    // and then gives FF, where plain addition would wrap to 00.
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum = (sum == 0x80 && bytes[i] == 0x80) ? 0xFF : static_cast<std::uint8_t>(sum + bytes[i]);
    return sum;
}

std::chrono::nanoseconds threadCpuTime()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

} // namespace

void Card::setCell(int address, const std::string& hexText)
{
    if (hexText.size() != 8)
        throw std::invalid_argument("a cell text has eight hex digits");
    // High digit first: 1A gives 1 * 16 + 10 = 26. A negative address becomes a huge index, so
    // at() throws for it as it does for 128.
    for (int k = 0; k < 4; ++k)
        cells.at(static_cast<std::size_t>(address))[static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(hexValue(hexText[2 * k]) * 16 + hexValue(hexText[2 * k + 1]));
}

std::string Card::cellText(int address) const
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : cells.at(static_cast<std::size_t>(address))) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

SimulatedDesk& SimulatedDesk::instance()
{
    static SimulatedDesk desk;
    return desk;
}

void SimulatedDesk::reset()
{
    // Handles still open are freed here, so a pointer obtained before a reset must not be used
    // again.
    for (auto& [handle, state] : open_)
        delete handle;
    open_.clear();
    devices = {{ReaderVendor, ReaderProduct, "/dev/hidraw0", true}};
    card.reset();
    enumerationFails = false;
    faults.clear();
    cardChanges.clear();
    beforeExchange = nullptr;
    rawReplies.clear();
    writeProtectedCells.clear();
    replyDelay.reset();
    spinCpu = {};
    logging = true;
    beforeCall = nullptr;
    afterCall = nullptr;
    log.clear();
    exchanges = 0;
    signals = 0;
    virtualMs = 0;
    nextHandle_ = 1;
    liveEnumerations_ = 0;
}

void SimulatedDesk::addDevice(std::uint16_t vendor, std::uint16_t product, std::string path, bool openable)
{
    devices.push_back({vendor, product, std::move(path), openable});
}

std::vector<Report> SimulatedDesk::writtenReports() const
{
    std::vector<Report> reports;
    for (const Event& e : log)
        if (e.kind == Event::Write)
            reports.push_back(e.bytes);
    return reports;
}

int SimulatedDesk::count(Event::Kind kind) const
{
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const Event& e) { return e.kind == kind; }));
}

void SimulatedDesk::note(Event event)
{
    if (logging)
        log.push_back(std::move(event));
}

void SimulatedDesk::noteEnumerate(bool listed, std::uint16_t vendorId, std::uint16_t productId)
{
    note({Event::Enumerate, 0, {}, {}, listed ? 1 : 0, vendorId, productId});
    if (listed)
        ++liveEnumerations_;
}

hid_device_* SimulatedDesk::open(const char* path)
{
    const auto device = std::find_if(devices.begin(), devices.end(),
                                     [&](const HidDevice& d) { return path && d.path == path; });
    if (device == devices.end() || !device->openable) {
        note({Event::OpenFailed, 0, path ? path : "", {}, 0});
        return nullptr;
    }
    auto* handle = new hid_device_{nextHandle_++};
    Handle state;
    state.id = handle->id;
    // Path and reader flag are fixed at opening, because the device list may change while the
    // handle is open.
    state.path = device->path;
    state.isReader = device->vendorId == ReaderVendor && device->productId == ReaderProduct;
    open_.emplace(handle, std::move(state));
    note({Event::Open, handle->id, device->path, {}, 0});
    return handle;
}

void SimulatedDesk::noteNonBlocking(hid_device_* handle)
{
    note({Event::NonBlocking, handle ? handle->id : 0, {}, {}, 0});
}

void SimulatedDesk::close(hid_device_* handle)
{
    const auto it = open_.find(handle);
    if (it == open_.end())
        throw std::logic_error("hid_close on a handle that is not open");
    note({Event::Close, it->second.id, it->second.path, {}, 0});
    open_.erase(it);
    delete handle;
}

Report SimulatedDesk::replyFrame(std::vector<std::uint8_t> payload)
{
    Report report(ReportBytes, 0);
    report[0] = 0x3F;
    // Counts the payload plus FD, checksum and FE. A read answer has 6 payload bytes, so this is
    // 9, the checksum is at index 9 and FE at 10.
    report[1] = static_cast<std::uint8_t>(payload.size() + 3);
    report[2] = 0xFD;
    std::copy(payload.begin(), payload.end(), report.begin() + 3);
    report[3 + payload.size()] = readerChecksum(payload.data(), payload.size());
    report[4 + payload.size()] = 0xFE;
    return report;
}

// The reader's answer to one output report, or none (a frame it does not take, a
// signal, or a read with no card to answer it).
std::optional<SimulatedDesk::Pending> SimulatedDesk::answer(const std::uint8_t* data, std::size_t length)
{
    if (length != ReportBytes || data[0] != 0x3F || data[2] != 0xFD)
        return std::nullopt;
    // A length byte below 3 gives 0 instead of wrapping, and is then refused. Command and address
    // need 2 bytes; 59 puts FE at index 63, the last of the report.
    const std::size_t payloadLength = data[1] >= 3 ? data[1] - 3u : 0u;
    if (payloadLength < 2 || payloadLength > 59 || data[4 + payloadLength] != 0xFE ||
        data[3 + payloadLength] != readerChecksum(data + 3, payloadLength))
        return std::nullopt;
    const std::uint8_t command = data[3];
    const int address = data[4];
    if (command == 0x03) {
        ++signals;
        return std::nullopt;
    }
    if (command != 0x01 && command != 0x02)
        return std::nullopt;

    // Counted before the hook and looked up after it, so the hook can still plan for this very
    // exchange. A planned card change replaces a card the hook has put.
    const int exchange = ++exchanges;
    if (beforeExchange)
        beforeExchange(exchange);
    if (const auto change = cardChanges.find(exchange); change != cardChanges.end())
        card = change->second;
    // Returns before the command is carried out: a write leaves the card as it is, and a fault
    // planned for this exchange has no effect.
    if (const auto raw = rawReplies.find(exchange); raw != rawReplies.end())
        return Pending{raw->second, false, false};
    const PlannedFault plan = faults.count(exchange) ? faults.at(exchange) : PlannedFault{};

    // Silent and ReadError leave before the cell is touched, so a write under them changes
    // nothing. The address byte can reach FF, but the card's cells end at 7F.
    if (plan.fault == Fault::Silent || !card || address > 0x7F)
        return std::nullopt;
    if (plan.fault == Fault::ReadError)
        return Pending{{}, false, true};

    auto& cell = card->cells[static_cast<std::size_t>(address)];
    Report reply;
    if (command == 0x01) {
        reply = replyFrame({0x01, static_cast<std::uint8_t>(address), cell[0], cell[1], cell[2], cell[3]});
    } else {
        const bool protectedCell = std::find(writeProtectedCells.begin(), writeProtectedCells.end(),
                                             address) != writeProtectedCells.end();
        // Command, address and four data bytes make 6; a shorter write is answered but not stored.
        // Late, Short and WrongReply do not stop the write, they only spoil its answer.
        if (payloadLength >= 6 && plan.fault != Fault::Ignored && !protectedCell)
            std::copy(data + 5, data + 9, cell.begin());
        reply = replyFrame({0x02, static_cast<std::uint8_t>(address)});
    }
    // Done after framing, so the checksum remains that of the true code: a read answers 41 instead
    // of 01.
    if (plan.fault == Fault::WrongReply)
        reply[3] = static_cast<std::uint8_t>(command ^ 0x40);
    // A length of 0 queues an empty reply; a read takes it and returns 0 without going through
    // waitOut().
    if (plan.fault == Fault::Short)
        reply.resize(static_cast<std::size_t>(std::clamp(plan.shortLength, 0, 64)));
    return Pending{std::move(reply), plan.fault == Fault::Late, false};
}

bool SimulatedDesk::stillListed(Handle& handle)
{
    // Once set, gone stays set: putting the device back under the same path does not revive the
    // handle, which must be opened again.
    handle.gone = handle.gone || std::none_of(devices.begin(), devices.end(),
                                              [&](const HidDevice& d) { return d.path == handle.path; });
    return !handle.gone;
}

int SimulatedDesk::write(hid_device_* handle, const std::uint8_t* data, std::size_t length)
{
    const auto it = open_.find(handle);
    if (it == open_.end())
        throw std::logic_error("hid_write on a handle that is not open");
    const bool listed = stillListed(it->second);
    note({Event::Write, it->second.id, it->second.path, Report(data, data + length), listed ? 0 : -1});
    if (!listed)
        return -1;
    if (!it->second.isReader)
        return static_cast<int>(length);
    // The beforeExchange hook runs in here while the iterator is still needed, so it must not
    // close this handle or reset the desk.
    if (auto reply = answer(data, length)) {
        if (replyDelay)
            reply->readyAt = std::chrono::steady_clock::now() + *replyDelay;
        it->second.input.push_back(std::move(*reply));
    }
    return static_cast<int>(length);
}

// Whether the reply is there within the timeout; in real time, waits until it is.
// The kernel wakes a sleeper tens, at times hundreds, of microseconds late, so the
// reply is handed over on time by spinning through the last half millisecond.
bool SimulatedDesk::arrivesWithin(const Pending& reply, int timeoutMs)
{
    using namespace std::chrono;
    if (!replyDelay)
        return true;
    const auto now = steady_clock::now();
    if (reply.readyAt <= now)
        return true;
    if (timeoutMs >= 0 && reply.readyAt > now + milliseconds(timeoutMs))
        return false;
    // For a reply 2 ms away this sleeps 1.5 ms and spins 0.5 ms; with less than 500 microseconds
    // left the sleep ends at once.
    std::this_thread::sleep_until(reply.readyAt - microseconds(500));
    const nanoseconds spinStart = threadCpuTime();
    while (steady_clock::now() < reply.readyAt) {
    }
    spinCpu += threadCpuTime() - spinStart;
    return true;
}

// A read that gets nothing: the whole timeout passes.
void SimulatedDesk::waitOut(int timeoutMs)
{
    virtualMs += timeoutMs;
    if (replyDelay && timeoutMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
}

int SimulatedDesk::read(hid_device_* handle, std::uint8_t* data, std::size_t length, int timeoutMs)
{
    const auto it = open_.find(handle);
    if (it == open_.end())
        throw std::logic_error("hid_read_timeout on a handle that is not open");
    auto& input = it->second.input;
    int result = 0;
    Report delivered;
    // The order matters: a lost device fails even with replies queued, and a planned read error is
    // taken off the queue so that it fails one read only.
    if (!stillListed(it->second)) {
        result = -1;
    } else if (!input.empty() && input.front().readError) {
        input.pop_front();
        result = -1;
    } else if (!input.empty() && !input.front().late && arrivesWithin(input.front(), timeoutMs)) {
        delivered = std::move(input.front().bytes);
        input.pop_front();
        // What does not fit is dropped: a 64-byte reply read with length 10 gives 10 bytes, and
        // the next read starts on the next reply.
        delivered.resize(std::min(delivered.size(), length));
        // Not memcpy: an empty reply has no buffer, and memcpy may not be given none.
        std::copy(delivered.begin(), delivered.end(), data);
        result = static_cast<int>(delivered.size());
    } else {
        // Nothing arrives within the timeout; a late reply arrives just after it.
        waitOut(timeoutMs);
        // Only the flag is cleared; the reply stays queued, so a later read gets it ahead of the
        // answer to a newer command.
        for (Pending& p : input)
            p.late = false;
    }
    note({Event::Read, it->second.id, it->second.path, delivered, result});
    return result;
}

} // namespace desk
