// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "desk_tool.h"

#include "desk_state.h"

#include "card/card_memory.h"
#include "card/time_text.h"
#include "system/clock.h"
#include "text/decimal_text.h"
#include "text/hex_text.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

namespace desk {

namespace {

// Carries out one qtx-desk command in two steps. The arguments are first parsed in full into a
// Command, whose callbacks hold values already checked, so a usage error is reported before the
// desk folder is touched. RunDeskTool then takes the folder's lock, loads the state, applies the
// change, stores the new text if it differs and prints the outcome. The lock has to span the read
// and the write, because a running program that shares the desk updates the same state file.
constexpr const char* Usage =
    "usage: qtx-desk put [--zero] [--number N] [--punch CODE@HH:MM:SS]... | take | plug | unplug | deny | "
    "allow | show | signals | add-device VID:PID | delay MS | reset\n";

// The library that carries the desk into a program, and the folder in which the
// desk's own folder lies by default (DeskFolder, through qtx::RuntimeFolder), as
// the build names them for the system it builds for.
constexpr const char* DeskLibrary = QTX_DESK_LIBRARY;
constexpr const char* DeskParentFolder = QTX_DESK_PARENT_FOLDER;

// The ranges quoted here are enforced in cardNumberOf, punchCellOf, deviceOf and delayUsOf; a
// limit changed there has to be changed in this text too.
constexpr const char* Help = R"(
  put         put a card on the reader, in place of any card there: a blank
              formatted card (format time now, cell 04 05000000), or with
              --zero a card whose cells are all zero
    --number N              the card number in cell 03 (0 to 39999; default 0)
    --punch CODE@HH:MM:SS   a punch, from cell 05 on, in the order given; CODE is
                            a unit code 1 to 255, S (start) or F (finish). Cell
                            04 then holds the last punch cell.
  take        take the card away
  unplug      unplug the reader; plug puts it back
  deny        the reader stays listed but cannot be opened, as without its
              access rule; allow lets it be opened again
  show        the reader, the devices, the signal count and the card: its kind,
              its punches and its 128 cells
  signals     the number of signals the reader has given
  add-device VID:PID   another HID device (hex IDs), listed before the reader
  delay MS    the reader answers every command MS milliseconds later (0: at once)
  reset       one reader, plugged in and allowed, no card, no signals, no delay
)";

// Both ends are punch cells, hence the + 1: cells 5 to 127 make 123 punches.
constexpr int MaxPunches = qtx::LastCellAddress - qtx::FirstPunchCell + 1;
// In microseconds, the same limit as the 10000 milliseconds in delayUsOf's message.
constexpr long long MaxDelayUs = 10'000'000;

// Belongs to the parsing step: RunDeskTool catches it around commandOf alone. Thrown from a change
// callback it would end as a plain failure, without the usage text.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// False for empty text, so callers get a missing value refused without a test of their own. Signs
// and spaces, which std::stoll would let through, are refused as well.
bool allDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Keeps out what std::stoul would accept in base 16, such as a sign, leading blanks or a 0x
// prefix.
bool allHex(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    });
}

int cardNumberOf(const std::string& text)
{
    // Five digits are enough for 39999 and keep the conversion far from overflow. Leading zeros
    // count towards the five, so 00042 is 42 but 000042 is refused. Malformed text becomes -1 and
    // shares the range error below.
    const int number = allDigits(text) && text.size() <= 5 ? qtx::DecimalValueOr(text, -1) : -1;
    if (number < 0 || number >= qtx::CardNumberModulus)
        throw UsageError("card number \"" + text + "\" is not a number from 0 to 39999");
    return number;
}

// CODE@HH:MM:SS as the punch cell's eight digits.
std::string punchCellOf(const std::string& text)
{
    // Without an @ the whole text is taken as the code and the time stays empty, which the length
    // check below refuses.
    const std::size_t at = text.find('@');
    const std::string code = text.substr(0, at);
    const std::string time = at == std::string::npos ? "" : text.substr(at + 1);
    // Stays 0 for a code that fits no branch, so an empty code, letters and a plain 0 all end in
    // the same range error.
    int unit = 0;
    if (code == "S" || code == "s")
        unit = qtx::StartCode;
    else if (code == "F" || code == "f")
        unit = qtx::FinishCode;
    else if (allDigits(code) && code.size() <= 3)
        unit = qtx::DecimalValueOr(code, 0);
    if (unit < 1 || unit > 255)
        throw UsageError("punch \"" + text + "\": the code is 1 to 255, S or F");
    // A time that survives the round trip through milliseconds is a proper one.
    const std::int32_t ms = qtx::TimeTextToMs(time);
    // The length test insists on two digits in each part, so 7:05:00 is refused. The limit on ms
    // is strict, which makes 23:59:59 the last time accepted.
    if (time.size() != 8 || ms >= qtx::MsPerDay || qtx::MsToTimeText(ms) != time)
        throw UsageError("punch \"" + text + "\": the time is HH:MM:SS, 00:00:00 to 23:59:59");
    // The code is typed in decimal but stored as a hex byte: 100 goes into the cell as 64. The
    // range check above keeps it within one byte.
    return qtx::CardTimeDigits(qtx::HexByte(unit), time);
}

// What put asks for, already checked. punchCells holds finished cell texts in the order given, so
// cardFor only has to lay them out.
struct PutOptions {
    bool zero = false;
    int number = 0;
    std::vector<std::string> punchCells;
};

// Each value is checked as it is reached, so the leftmost bad argument is the one reported. A
// repeated --number overrides the earlier one, while every --punch adds a cell.
PutOptions putOptionsOf(const std::vector<std::string>& args)
{
    PutOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--zero") {
            options.zero = true;
            continue;
        }
        if (option != "--number" && option != "--punch")
            throw UsageError("put does not take \"" + option + "\"");
        // Guards the ++i below. The next argument is taken as the value whatever it looks like, so
        // in \"--number --zero\" the second word is refused as a card number.
        if (i + 1 == args.size())
            throw UsageError(option + " needs a value");
        const std::string& value = args[++i];
        if (option == "--number")
            options.number = cardNumberOf(value);
        else
            options.punchCells.push_back(punchCellOf(value));
    }
    if (options.punchCells.size() > static_cast<std::size_t>(MaxPunches))
        throw UsageError("a card holds at most " + std::to_string(MaxPunches) + " punches");
    return options;
}

// Runs while the arguments are parsed, so the format time is the moment of the command and not the
// moment the lock was obtained. The kind cell may be set twice; the punch count has to come last
// to replace the blank card's value.
Card cardFor(const PutOptions& options)
{
    Card card;
    if (!options.zero) {
        const std::string now = qtx::MsToTimeText(qtx::CurrentTimeOfDayMs(qtx::SystemClock()));
        card.setCell(qtx::FormatTimeCell, qtx::CardTimeDigits("00", now));
        card.setCell(qtx::CardKindCell, std::string(qtx::BlankCardKind));
    }
    // With --zero, a number of 0 leaves the number cell untouched, so --zero --number 0 gives the
    // same card as --zero alone.
    if (options.number != 0 || !options.zero)
        card.setCell(qtx::CardNumberCell, qtx::CardNumberCellText(options.number));
    if (options.punchCells.empty())
        return card;
    // Three punches fill cells 5, 6 and 7, so the kind cell becomes 07000000. A single punch gives
    // 05000000, the same text as on a blank card; only the content of cell 05 tells the two apart.
    const int lastPunchCell = qtx::FirstPunchCell + static_cast<int>(options.punchCells.size()) - 1;
    card.setCell(qtx::CardKindCell, qtx::HexByte(lastPunchCell) + "000000");
    for (std::size_t k = 0; k < options.punchCells.size(); ++k)
        card.setCell(qtx::FirstPunchCell + static_cast<int>(k), options.punchCells[k]);
    return card;
}

// VID:PID, each one to four hex digits.
HidDevice deviceOf(const std::string& text)
{
    // A missing colon leaves the product empty and a second colon stays inside it; allHex refuses
    // both.
    const std::size_t colon = text.find(':');
    const std::string vendor = text.substr(0, colon);
    const std::string product = colon == std::string::npos ? "" : text.substr(colon + 1);
    if (!allHex(vendor) || !allHex(product) || vendor.size() > 4 || product.size() > 4)
        throw UsageError("device \"" + text + "\" is not VID:PID in hex, such as 046D:C52B");
    // At most four hex digits means at most FFFF, so the casts lose nothing. The path is left for
    // addDevice, which can see the ones in use.
    return {static_cast<std::uint16_t>(std::stoul(vendor, nullptr, 16)),
            static_cast<std::uint16_t>(std::stoul(product, nullptr, 16)),
            {},
            true};
}

// The device at the first free /dev/hidrawN, listed before the first reader.
void addDevice(DeskState& state, HidDevice device)
{
    std::set<std::string> paths;
    for (const HidDevice& d : state.devices)
        paths.insert(d.path);
    // Gaps are filled first: with 0 and 2 taken the new device gets 1. On the initial desk the
    // reader holds 0, so the first added device gets 1 although it is listed ahead of the reader.
    int n = 0;
    while (paths.count("/dev/hidraw" + std::to_string(n)))
        ++n;
    device.path = "/dev/hidraw" + std::to_string(n);
    // Without a reader in the list, find_if returns the end and the device goes last.
    state.devices.insert(std::find_if(state.devices.begin(), state.devices.end(), IsReader), device);
}

// MS: milliseconds, with at most three decimals.
long long delayUsOf(const std::string& text)
{
    // Works on the digits as text, so no floating-point rounding comes in: 1.5 splits into 1 and
    // 5, the 5 is padded to 500, and the result is 1 * 1000 + 500 = 1500 microseconds.
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // Digits are required on both sides of a point, so \".5\" and \"5.\" are refused. This must be
    // settled before the resize below, which would cut a fourth decimal off unnoticed.
    const bool wellFormed = allDigits(whole) && whole.size() <= 5 && fraction.size() <= 3 &&
                            (point == std::string::npos || allDigits(fraction));
    fraction.resize(3, '0');
    // The conversions run only on well-formed text, so std::stoll cannot throw. 10000.001 is well
    // formed but comes to 10000001 and fails the limit.
    const long long us = wellFormed ? std::stoll(whole) * 1000 + std::stoll(fraction) : -1;
    if (us < 0 || us > MaxDelayUs)
        throw UsageError("delay \"" + text + "\" is not a number of milliseconds from 0 to 10000");
    return us;
}

// Pads each ID to four digits, so a vendor typed as 46D is shown as 046D. The colon is added only
// once text holds the vendor.
std::string idText(const HidDevice& device)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned value : {device.vendorId, device.productId}) {
        if (!text.empty())
            text += ':';
        for (int shift = 12; shift >= 0; shift -= 4)
            text += digits[(value >> shift) & 0xF];
    }
    return text;
}

std::string delayText(long long us)
{
    std::string text = std::to_string(us / 1000);
    if (us % 1000 != 0) {
        // Adding 1000 keeps the leading zeros: for 2050 the rest is 50, 1050 without its first
        // digit is 050, and trimming gives 2.05 ms. The rest is not 0 here, so a digit to stop the
        // trimming is always found.
        std::string fraction = std::to_string(1000 + us % 1000).substr(1);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return text + " ms";
}

std::string punchLabel(int code)
{
    if (code == qtx::StartCode)
        return "Start";
    if (code == qtx::FinishCode)
        return "Finish";
    return qtx::DecimalText(code);
}

// Unlike punchLabel, this also names the clear code, which would otherwise read as a control.
std::string unitName(int code)
{
    if (code == qtx::StartCode)
        return "start unit";
    if (code == qtx::FinishCode)
        return "finish unit";
    if (code == qtx::ClearCode)
        return "clear unit";
    return "control " + qtx::DecimalText(code);
}

// The kind cell decides the reading: a setup or command word gives a one-line description, and
// anything else is taken as a pointer to the last punch cell. The raw cells follow in each case.
void showCard(const Card& card, std::ostream& out)
{
    const std::string kind = card.cellText(qtx::CardKindCell);
    const std::string unit = card.cellText(qtx::SetupUnitCell);
    out << "Card         number " << qtx::DecodeCardNumber(card.cellText(qtx::CardNumberCell)) << ", ";
    if (kind == qtx::SetupCardWord) {
        out << "setup card: " << unitName(qtx::PunchCode(unit)) << ", unit time " << qtx::PunchTimeText(unit)
            << "\n";
    } else if (kind == qtx::SwitchOnWord || kind == qtx::SwitchOffWord || kind == qtx::BatteryCheckWord) {
        out << "command card: "
            << (kind == qtx::SwitchOnWord    ? "switch on"
                : kind == qtx::SwitchOffWord ? "switch off"
                                             : "battery check")
            << "\n";
    } else {
        const int last = qtx::LastPunchCellOf(kind);
        out << "last punch cell " << qtx::CellAddressText(last) << "\n";
        bool first = true;
        // The pointer comes from the card and may lie past its end, so the loop is capped while
        // the line above shows the value as it stands. A pointer below the first punch cell gives
        // no rounds and prints \"none\".
        for (int address = qtx::FirstPunchCell; address <= std::min(last, qtx::LastCellAddress); ++address) {
            const std::string cell = card.cellText(address);
            // Empty cells within the range are skipped; this is why a blank card pointing at cell
            // 05 shows no punches.
            if (qtx::PunchCode(cell) == qtx::NoPunchCode)
                continue;
            std::string label = punchLabel(qtx::PunchCode(cell));
            // Pads to seven columns to line up the times; the max keeps a longer label from being
            // cut.
            label.resize(std::max<std::size_t>(label.size(), 7), ' ');
            out << (first ? "Punches      " : "             ") << label << " " << qtx::PunchTimeText(cell)
                << "\n";
            first = false;
        }
        if (first)
            out << "Punches      none\n";
    }
    // Eight cells to a row: address 0 follows the heading, and 8, 16 and so on start an indented
    // line.
    for (int address = 0; address <= qtx::LastCellAddress; ++address) {
        out << (address == 0       ? "Cells        "
                : address % 8 == 0 ? "\n             "
                                   : "  ")
            << qtx::CellAddressText(address) << " " << card.cellText(address);
    }
    out << "\n";
}

void show(const DeskState& state, const std::string& folder, std::ostream& out)
{
    out << "Desk folder  " << folder << "\n";
    out << "Reader       " << (state.readerPlugged ? "plugged in" : "unplugged")
        << (state.readerOpenable ? "" : ", cannot be opened") << "\n";
    out << "Devices     ";
    // Lists the devices as stored, so an unplugged reader still appears. The comma test compares
    // addresses, which needs the loop to go by reference and works even for devices with equal
    // contents.
    for (const HidDevice& device : state.devices)
        out << " " << idText(device) << " " << device.path << (IsReader(device) ? " (reader)" : "")
            << (&device == &state.devices.back() ? "" : ",");
    out << (state.devices.empty() ? " none\n" : "\n");
    out << "Reply delay  " << delayText(state.replyDelayUs) << "\n";
    out << "Signals      " << state.signals << "\n";
    if (state.card)
        showCard(*state.card, out);
    else
        out << "Card         none\n";
}

// One command: how it changes the state, and what it prints afterwards.
struct Command {
    // Empty for commands that only look at the desk; RunDeskTool tests for that. print is called
    // untested, so each command must supply it.
    std::function<void(DeskState&)> change;
    std::function<void(const DeskState&, std::ostream&)> print;
    bool startsAfresh = false; // does not read the old state, which may be damaged
};

// count includes the command's own name, so 1 means no arguments. The first surplus argument is
// the one named in the error.
void expectArguments(const std::vector<std::string>& args, std::size_t count)
{
    if (args.size() < count)
        throw UsageError(args[0] + " needs an argument");
    if (args.size() > count)
        throw UsageError(args[0] + " does not take \"" + args[count] + "\"");
}

// Touches neither the state nor the folder. The callbacks run after this function has returned, so
// they capture their values by copy; a reference to a local here would dangle.
Command commandOf(const std::vector<std::string>& args, const std::string& folder)
{
    if (args.empty())
        throw UsageError("no command given");
    const std::string& name = args[0];
    if (name == "put") {
        const PutOptions options = putOptionsOf(args);
        return {[card = cardFor(options)](DeskState& s) { s.card = card; },
                [options](const DeskState&, std::ostream& out) {
                    const std::size_t punches = options.punchCells.size();
                    out << "Card " << options.number << " on the reader: ";
                    if (punches == 0)
                        out << (options.zero ? "cells zero\n" : "blank\n");
                    else
                        out << punches << (punches == 1 ? " punch\n" : " punches\n");
                }};
    }
    if (name == "take") {
        expectArguments(args, 1);
        // Taking from an empty reader is no error: the reset does nothing and the same line is
        // printed.
        return {[](DeskState& s) { s.card.reset(); },
                [](const DeskState&, std::ostream& out) { out << "No card on the reader\n"; }};
    }
    if (name == "plug" || name == "unplug") {
        expectArguments(args, 1);
        const bool plugged = name == "plug";
        return {[plugged](DeskState& s) { s.readerPlugged = plugged; },
                [plugged](const DeskState&, std::ostream& out) {
                    out << (plugged ? "Reader plugged in\n" : "Reader unplugged\n");
                }};
    }
    if (name == "deny" || name == "allow") {
        expectArguments(args, 1);
        const bool openable = name == "allow";
        return {[openable](DeskState& s) { s.readerOpenable = openable; },
                [openable](const DeskState&, std::ostream& out) {
                    out << (openable ? "The reader can be opened\n"
                                     : "The reader is listed but cannot be opened\n");
                }};
    }
    if (name == "show" || name == "signals") {
        expectArguments(args, 1);
        if (name == "signals")
            return {nullptr, [](const DeskState& s, std::ostream& out) { out << s.signals << "\n"; }};
        return {nullptr, [folder](const DeskState& s, std::ostream& out) { show(s, folder, out); }};
    }
    if (name == "add-device") {
        expectArguments(args, 2);
        const HidDevice device = deviceOf(args[1]);
        return {[device](DeskState& s) { addDevice(s, device); },
                [device](const DeskState&, std::ostream& out) {
                    out << "Device " << idText(device) << " listed before the reader\n";
                }};
    }
    if (name == "delay") {
        expectArguments(args, 2);
        const long long us = delayUsOf(args[1]);
        return {[us](DeskState& s) { s.replyDelayUs = us; },
                [us](const DeskState&, std::ostream& out) {
                    out << "The reader answers after " << delayText(us) << "\n";
                }};
    }
    if (name == "reset") {
        expectArguments(args, 1);
        return {[](DeskState& s) { s = DeskState::initial(); },
                [](const DeskState&, std::ostream& out) { out << "Desk reset: one reader, no card\n"; },
                true};
    }
    throw UsageError("unknown command \"" + name + "\"");
}

} // namespace

int RunDeskTool(const std::vector<std::string>& args, const std::string& folder, std::ostream& out,
                std::ostream& err)
{
    // Answered before any parsing, so help works without a usable desk folder. It has to be the
    // sole argument; with more it is treated as an unknown command.
    if (args.size() == 1 && (args[0] == "help" || args[0] == "--help" || args[0] == "-h")) {
        out << Usage << "\nDrives the simulated desk reader that " << DeskLibrary << " gives a program.\n"
            << Help << "\nThe desk lives in $QTX_DESK_DIR (default: qtx-desk in " << DeskParentFolder
            << ").\n";
        return ToolDone;
    }
    Command command;
    try {
        command = commandOf(args, folder);
    } catch (const UsageError& error) {
        err << "qtx-desk: " << error.what() << "\n" << Usage;
        return ToolBadUsage;
    }
    try {
        // The lock refers to the file object, so it is declared second and released first. It is
        // held until the block is left, printing included.
        const StateFile file(folder);
        const StateFile::Lock lock(file);
        const std::optional<std::string> text = command.startsAfresh ? std::nullopt : file.readText();
        DeskState state = text ? ParseState(*text) : DeskState::initial();
        if (command.change)
            command.change(state);
        const std::string changed = FormatState(state);
        // An absent text differs from every string, so a missing state file is created even by
        // show, and reset writes whatever the old file held. Equal text is not written again.
        if (changed != text)
            file.writeText(changed);
        // Comes after the write, so a failed write never reports success.
        command.print(state, out);
        return ToolDone;
    } catch (const StateError& error) {
        // This handler must precede the general one, since StateError is itself a std::exception.
        // ParseState throws before anything is written, so the damaged file stays as it was.
        err << "qtx-desk: " << folder << "/state is damaged: " << error.what()
            << " (qtx-desk reset starts afresh)\n";
    } catch (const std::exception& error) {
        err << "qtx-desk: " << error.what() << "\n";
    }
    return ToolFailed;
}

} // namespace desk
