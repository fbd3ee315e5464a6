// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "desk_state.h"

#include "locked_file.h"
#include "system/environment.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace desk {

namespace {

// Ten seconds in microseconds; replyDelay repeats the number in its message, so change both
// together.
constexpr long long MaxReplyDelayUs = 10'000'000;
constexpr const char* StateHeader =
    "# qtx-desk state: the simulated desk reader, its card and the other HID devices\n";

// Fills four digits from the right, one nibble at a time: 0x2B gives "002B". Bits above the lowest
// 16 are dropped.
std::string hex4(unsigned value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text(4, '0');
    for (int k = 3; k >= 0; --k, value >>= 4)
        text[static_cast<std::size_t>(k)] = digits[value & 0xF];
    return text;
}

// Empty text is not hex, and neither is a sign, a blank or an 0x prefix.
bool isHex(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    });
}

template <typename Number> std::optional<Number> parseNumber(std::string_view text, int base = 10)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character that does not fit, so end must be the end of the
    // text: "12x" gives nothing rather than 12. A value too large for Number gives nothing as
    // well.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The desk's folder, made before the lock file goes into it.
std::string CreatedFolder(std::string folder)
{
    CreateFolders(folder);
    return folder;
}

[[noreturn]] void fail(int line, const std::string& what)
{
    throw StateError("state line " + std::to_string(line) + ": " + what);
}

// Parses the state text line by line; every setting but devices and cells once.
class StateParser {
public:
    // One parser serves one text, since the seen flags and counts are never reset. reader, signals
    // and card must appear; reader-access and reply-delay-us may be left out and then keep
    // DeskState's defaults. Errors throw StateError, so no half-read state is returned.
    DeskState parse(std::string_view text)
    {
        int number = 0;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            line(++number, text.substr(0, end));
            text.remove_prefix(std::min(end + 1, text.size()));
        }
        if (!seenReader_ || !seenSignals_ || !seenCard_)
            throw StateError("state: the lines reader, signals and card are required");
        // Checked only here, as the cells follow their card line. cell refuses repeated addresses,
        // so a count of 128 means 00 to 7F are all there.
        if (state_.card && cellsSeen_ != 128)
            throw StateError("state: a card needs all 128 cell lines, found " + std::to_string(cellsSeen_));
        return state_;
    }

private:
    void line(int number, std::string_view text)
    {
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        if (text.empty() || text.front() == '#')
            return;
        // Only the first space separates; further ones belong to the value. A line without a space
        // is all key, and each setting refuses the empty value.
        const std::size_t space = text.find(' ');
        const std::string_view key = text.substr(0, space);
        const std::string_view value = space == std::string_view::npos ? "" : text.substr(space + 1);
        if (key == "device")
            device(number, value);
        else if (key == "reader")
            reader(number, value);
        else if (key == "reader-access")
            readerAccess(number, value);
        else if (key == "reply-delay-us")
            replyDelay(number, value);
        else if (key == "signals")
            signals(number, value);
        else if (key == "card")
            card(number, value);
        else if (key == "cell")
            cell(number, value);
        else
            fail(number, "unknown setting \"" + std::string(key) + "\"");
    }

    static void once(bool& seen, int number, std::string_view key)
    {
        if (seen)
            fail(number, std::string(key) + " given twice");
        seen = true;
    }

    // The path may contain spaces, as only the first one ends the ids. Nine characters with a
    // colon at index 4, as in "1A2B:3C4D", leave four digits for each id. product stays empty when
    // vendor is, so one test covers both.
    void device(int number, std::string_view value)
    {
        // VVVV:PPPP path
        const std::size_t space = value.find(' ');
        const std::string_view ids = value.substr(0, space);
        const std::string_view path = space == std::string_view::npos ? "" : value.substr(space + 1);
        const auto vendor = ids.size() == 9 && ids[4] == ':' && isHex(ids.substr(0, 4))
                                ? parseNumber<std::uint16_t>(ids.substr(0, 4), 16)
                                : std::nullopt;
        const auto product =
            vendor && isHex(ids.substr(5)) ? parseNumber<std::uint16_t>(ids.substr(5), 16) : std::nullopt;
        if (!product || path.empty())
            fail(number, "a device is VVVV:PPPP followed by its path");
        state_.devices.push_back({*vendor, *product, std::string(path), true});
    }

    void reader(int number, std::string_view value)
    {
        once(seenReader_, number, "reader");
        if (value != "plugged" && value != "unplugged")
            fail(number, "reader is plugged or unplugged");
        state_.readerPlugged = value == "plugged";
    }

    void readerAccess(int number, std::string_view value)
    {
        once(seenAccess_, number, "reader-access");
        if (value != "allowed" && value != "denied")
            fail(number, "reader-access is allowed or denied");
        state_.readerOpenable = value == "allowed";
    }

    void replyDelay(int number, std::string_view value)
    {
        once(seenDelay_, number, "reply-delay-us");
        const auto us = parseNumber<long long>(value);
        if (!us || *us < 0 || *us > MaxReplyDelayUs)
            fail(number, "reply-delay-us is a whole number of microseconds, 0 to 10000000");
        state_.replyDelayUs = *us;
    }

    void signals(int number, std::string_view value)
    {
        once(seenSignals_, number, "signals");
        const auto count = parseNumber<int>(value);
        if (!count || *count < 0)
            fail(number, "signals is a count");
        state_.signals = *count;
    }

    void card(int number, std::string_view value)
    {
        once(seenCard_, number, "card");
        if (value != "none" && value != "present")
            fail(number, "card is none or present");
        if (value == "present")
            state_.card.emplace();
        else if (cellsSeen_ > 0)
            fail(number, "cell lines without a card");
    }

    void cell(int number, std::string_view value)
    {
        // AA XXXXXXXX, after "card present"
        if (!state_.card)
            fail(number, "cell lines come after \"card present\"");
        // Two digits, a space and eight digits make 11 characters: "0A 1234ABCD" gives address 10.
        // isHex keeps out "-1", which parsing into a signed int would accept and which would then
        // index before the array.
        const auto address = value.size() == 11 && value[2] == ' ' && isHex(value.substr(0, 2))
                                 ? parseNumber<int>(value.substr(0, 2), 16)
                                 : std::nullopt;
        // address is tested first, so substr(3) runs only on a value of the right length; the 0x7F
        // limit keeps the index inside cellSeen_.
        if (!address || *address > 0x7F || !isHex(value.substr(3)))
            fail(number, "a cell is its address 00 to 7F and eight hex digits");
        if (cellSeen_[static_cast<std::size_t>(*address)])
            fail(number, "cell " + std::string(value.substr(0, 2)) + " given twice");
        cellSeen_[static_cast<std::size_t>(*address)] = true;
        ++cellsSeen_;
        state_.card->setCell(*address, std::string(value.substr(3)));
    }

    DeskState state_;
    bool seenReader_ = false, seenAccess_ = false, seenDelay_ = false, seenSignals_ = false,
         seenCard_ = false;
    std::array<bool, 128> cellSeen_{};
    int cellsSeen_ = 0;
};

} // namespace

DeskState DeskState::initial()
{
    DeskState state;
    state.devices = {{ReaderVendorId, ReaderProductId, "/dev/hidraw0", true}};
    return state;
}

bool IsReader(const HidDevice& device)
{
    return device.vendorId == ReaderVendorId && device.productId == ReaderProductId;
}

// Writes what ParseState reads back, so a new setting needs a change in both. "card present" goes
// before the cells because the parser refuses them otherwise. An unplugged reader still gets its
// device line.
std::string FormatState(const DeskState& state)
{
    std::string text = StateHeader;
    for (const HidDevice& device : state.devices)
        text += "device " + hex4(device.vendorId) + ":" + hex4(device.productId) + " " + device.path + "\n";
    text += state.readerPlugged ? "reader plugged\n" : "reader unplugged\n";
    text += state.readerOpenable ? "reader-access allowed\n" : "reader-access denied\n";
    text += "reply-delay-us " + std::to_string(state.replyDelayUs) + "\n";
    text += "signals " + std::to_string(state.signals) + "\n";
    if (!state.card)
        return text + "card none\n";
    text += "card present\n";
    for (int address = 0; address < 128; ++address)
        text += "cell " + hex4(static_cast<unsigned>(address)).substr(2) + " " +
                state.card->cellText(address) + "\n";
    return text;
}

DeskState ParseState(std::string_view text)
{
    return StateParser().parse(text);
}

// An unplugged reader is left out of the desk's list, and a plugged one takes its openable flag
// from the reader-access setting. Both changes are made on copies: the state keeps the reader's
// entry, so it can be plugged in again later.
void ApplyState(const DeskState& state, SimulatedDesk& desk)
{
    desk.devices.clear();
    for (HidDevice device : state.devices) {
        if (!IsReader(device)) {
            desk.devices.push_back(device);
        } else if (state.readerPlugged) {
            device.openable = state.readerOpenable;
            desk.devices.push_back(device);
        }
    }
    desk.card = state.card;
    desk.signals = state.signals;
    desk.replyDelay = std::chrono::microseconds(state.replyDelayUs);
}

// Only the card and the signal count come back. Copying the devices too would lose an unplugged
// reader, which ApplyState left out.
void TakeChanges(DeskState& state, const SimulatedDesk& desk)
{
    state.card = desk.card;
    state.signals = desk.signals;
}

DeskState LoadState(const StateFile& file)
{
    const auto text = file.readText();
    // Without any text the desk starts from initial(). A file that is there but empty is an error
    // instead, since ParseState misses its required lines.
    return text ? ParseState(*text) : DeskState::initial();
}

std::string DeskFolder()
{
    if (std::string folder = qtx::EnvironmentVariable("QTX_DESK_DIR"); !folder.empty())
        return folder;
    return qtx::RuntimeFolder() + "qtx-desk";
}

// Members are initialised in the order the class declares them, so folder_ must stay declared
// before lock_, whose path is built from it.
StateFile::StateFile(std::string folder) : folder_(CreatedFolder(std::move(folder))), lock_(folder_ + "/lock")
{}

// readText and writeText take no lock themselves, so a caller that loads, changes and writes the
// state keeps one Lock across all three steps; otherwise a change made in between could be
// overwritten.
StateFile::Lock::Lock(const StateFile& file) : file_(file)
{
    file_.lock_.lock();
}

// Runs when an exception passes too, so a StateError while the state is being read does not leave
// the lock held.
StateFile::Lock::~Lock()
{
    file_.lock_.unlock();
}

std::optional<std::string> StateFile::readText() const
{
    return ReadFileText(statePath());
}

void StateFile::writeText(const std::string& text) const
{
    ReplaceFileText(statePath(), text);
}

} // namespace desk
