// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// Whatever the texts and numbers: the time texts, the card memory decoders, the
// hex helpers, the record formats and the codeset conversion of the result file.
#include "fuzz_check.h"

#include "card/card_memory.h"
#include "card/time_text.h"
#include "service/record_formats.h"
#include "service/result_file.h"
#include "system/code_page.h"
#include "text/codeset_name.h"
#include "text/decimal_text.h"
#include "text/hex_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace qtx;
using qtx::fuzz::IsUpperHex;
using qtx::fuzz::Require;

namespace {

// Three times the eight characters of a time text or a full cell, so inputs that are too short,
// exact and too long all come up.
constexpr std::size_t MaxText = 24;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the shape only, so 99:99:99 passes. The size is tested first because the indexing after
// it needs all eight characters.
bool IsTimeText(std::string_view text)
{
    return text.size() == 8 && IsDigit(text[0]) && IsDigit(text[1]) && text[2] == ':' && IsDigit(text[3]) &&
           IsDigit(text[4]) && text[5] == ':' && IsDigit(text[6]) && IsDigit(text[7]);
}

std::size_t CountOf(std::string_view text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// Gives the same time at each call, so the time of day under test depends on the fuzzer's input
// alone and a failing input fails again.
class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalTime time) : time_(time) {}
    LocalTime now() const override { return time_; }

private:
    LocalTime time_;
};

// Takes the conversions first from a number, where the exact text can be predicted, then from
// arbitrary text, where only range and length can be, and last from a clock time, which has to
// survive the round trip.
void CheckTimeTexts(FuzzedDataProvider& data)
{
    const std::int32_t ms = data.ConsumeIntegral<std::int32_t>();
    const std::string text = MsToTimeText(ms);
    Require(CountOf(text, ':') == 2 &&
                std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == ':'; }),
            "a time text is digits and two colons");
    if (ms < 0) {
        // The remainder of a negative number is negative or zero in C++, so a day is added. The
        // second remainder turns a full day back into 0 when ms is an exact multiple of a day.
        const std::int32_t inDay = (ms % MsPerDay + MsPerDay) % MsPerDay;
        Require(text == MsToTimeText(inDay), "a negative time is brought into the day");
    } else if (ms < 360000000) {
        // The limit is 100 x 3600000 ms. Below it the text has a fixed width and drops the
        // milliseconds: 12345 gives 00:00:12, which converts back to 12000.
        Require(IsTimeText(text), "under 100 hours the text is HH:MM:SS");
        Require(TimeTextToMs(text) == ms - ms % 1000, "the text converts back to the whole seconds");
        Require(CardTimeDigits("1F", text) ==
                    "1F" + text.substr(0, 2) + text.substr(3, 2) + text.substr(6, 2),
                "a time's card digits are prefix, HH, MM, SS");
    } else {
        Require(text.size() == 9, "from 100 hours on the hour has three digits");
    }

    const std::string anyText = data.ConsumeRandomLengthString(MaxText);
    const std::int32_t anyMs = TimeTextToMs(anyText);
    // The upper bound is 99 x 3600000 + 99 x 60000 + 99 x 1000 = 362439000, as minutes and seconds
    // above 59 are not refused.
    Require(anyMs >= 0 && anyMs <= 362439000 && anyMs % 1000 == 0, "any text converts to 0 .. 99:99:99");
    Require(anyText.size() >= 8 || anyMs == 0, "a text shorter than eight characters converts to 0");

    const std::string prefix = data.ConsumeRandomLengthString(4);
    const std::string digits = CardTimeDigits(prefix, anyText);
    const std::size_t joined = prefix.size() + anyText.size();
    // The second character goes from what the first removal left, so it takes eight joined
    // characters to have a 7th one then. With prefix 1F, 1F12:34:56 becomes 1F1234:56 and then
    // 1F123456; seven joined characters lose just one.
    Require(digits.size() == joined - (joined >= 5 ? 1 : 0) - (joined >= 8 ? 1 : 0),
            "the card digits drop the 5th and then the 7th character");

    // Braces evaluate their values from left to right, so the same input always yields the same
    // hour, minute, second and millisecond. Function arguments would have no such fixed order.
    const LocalTime now{data.ConsumeIntegralInRange(0, 23), data.ConsumeIntegralInRange(0, 59),
                        data.ConsumeIntegralInRange(0, 59), data.ConsumeIntegralInRange(0, 999)};
    const std::int32_t nowMs = CurrentTimeOfDayMs(FixedClock(now));
    Require(nowMs >= 0 && nowMs < MsPerDay && nowMs % 1000 == 0,
            "the time of day is whole seconds of one day");
    Require(TimeTextToMs(MsToTimeText(nowMs)) == nowMs, "the time of day survives its text");
}

// Numbers and addresses go out to text and back, then one arbitrary text is put through each
// decoder, which has to stay within its range even when the text is empty, short or not
// hexadecimal.
void CheckCardMemory(FuzzedDataProvider& data)
{
    const std::int32_t number = data.ConsumeIntegral<std::int32_t>();
    const std::string numberCell = CardNumberCellText(number);
    Require(numberCell.size() == 8 && IsUpperHex(numberCell) && numberCell.substr(4) == "0000",
            "a card number cell is eight hex digits ending 0000");
    // The added modulus brings negative numbers into range as well: -1 comes back as 39999, and
    // 70000 as 30000.
    Require(DecodeCardNumber(numberCell) ==
                (number % CardNumberModulus + CardNumberModulus) % CardNumberModulus,
            "a card number comes back modulo 40000");

    // Any int is allowed, and just its low byte counts: 300 is 12C in hex, so the text is 2C and
    // reads back as 44.
    const int address = data.ConsumeIntegral<int>();
    const std::string addressText = CellAddressText(address);
    Require(addressText.size() == 2 && IsUpperHex(addressText) &&
                HexByteAt(addressText, 1) == (address & 0xFF),
            "a cell address is two hex digits of its low byte");

    const std::string cell = data.ConsumeRandomLengthString(MaxText);
    const int card = DecodeCardNumber(cell);
    // The bound is above 39999, so a decoded cell can hold a number that CardNumberCellText would
    // never have written.
    Require(card >= 0 && card <= 255 + 200 * 255, "any cell decodes to a card number up to 51255");
    Require(LastPunchCellOf(cell) >= 0 && LastPunchCellOf(cell) <= 255 &&
                PunchCode(cell) == LastPunchCellOf(cell),
            "byte 0 is a byte");
    const std::string time = PunchTimeText(cell);
    // The cell's characters are copied without a check, so a colon among them can push the count
    // above two.
    Require(CountOf(time, ':') >= 2 && time.size() <= 8, "a punch time is at most eight characters");
    // The size test keeps substr from throwing on a short cell. A cell 1F123456 gives 12:34:56.
    if (cell.size() >= 8)
        Require(time == cell.substr(2, 2) + ":" + cell.substr(4, 2) + ":" + cell.substr(6, 2),
                "a punch time copies digits 3 to 8");

    // Positions count from 1, and the range runs two past the last character, so missing digits
    // are tried too.
    const std::size_t position = data.ConsumeIntegralInRange<std::size_t>(1, cell.size() + 2);
    Require(HexByteAt(cell, position) >= 0 && HexByteAt(cell, position) <= 255, "two digits make a byte");
    const std::size_t from = data.ConsumeIntegralInRange<std::size_t>(0, cell.size() + 2);
    const std::size_t count = data.ConsumeIntegral<std::size_t>();
    const std::string_view part = Copy(cell, from, count);
    // An empty part has to be accepted before substr is reached: with from at 0, from - 1 wraps to
    // a huge offset, and substr throws on an offset past the end.
    Require(part.size() <= count && (part.empty() || std::string_view(cell).substr(from - 1, count) == part),
            "a copy is a part of its text");
    const int fallback = data.ConsumeIntegral<int>();
    const int value = DecimalValueOr(cell, fallback);
    // A result equal to the fallback may be a failed conversion, so it proves nothing and is
    // passed over. ~value differs from value for every int, so a failure in the second conversion
    // cannot pass for success.
    if (value != fallback)
        Require(DecimalValueOr(DecimalText(value), ~value) == value, "a decimal value survives its text");
    const int byte = data.ConsumeIntegral<int>();
    Require(HexByte(byte).size() == 2 && HexByteAt(HexByte(byte), 1) == (byte & 0xFF), "a byte's two digits");
}

// Builds a readout line step by step while keeping its own count of punches, then compares the
// event centre and SI forms made from that line with the count.
void CheckRecordFormats(FuzzedDataProvider& data)
{
    const std::string date = data.ConsumeRandomLengthString(MaxText);
    const std::string clock = data.ConsumeRandomLengthString(MaxText);
    const int cardNumber = data.ConsumeIntegral<int>();
    std::string line = BeginReadoutLine(date, clock, cardNumber);
    Require(line == date + ";" + clock + ";" + DecimalText(cardNumber),
            "a readout line begins date;clock;card");

    // Set once a semicolon comes from the random texts themselves. It shifts the fields of the
    // readout line, so the number of SI lines can no longer be predicted from the punches.
    bool separatorInText = CountOf(date, ';') + CountOf(clock, ';') > 0;
    long long punches = 0;
    const int cells = data.ConsumeIntegralInRange(0, 12);
    for (int k = 0; k < cells; ++k) {
        const std::string cell = data.ConsumeRandomLengthString(12);
        const std::string before = line;
        line = AddPunchCell(line, cell);
        if (PunchCode(cell) == NoPunchCode) {
            Require(line == before, "a cell without a code adds nothing");
            continue;
        }
        ++punches;
        // Characters 3 to 8 are the part of the cell that the punch time copies, so a semicolon
        // there reaches the line.
        separatorInText = separatorInText || CountOf(Copy(cell, 3, 6), ';') > 0;
        Require(line.size() > before.size() && line.compare(0, before.size(), before) == 0,
                "a punch is appended to the line");
    }

    Require(QTXecLine(line) == "QTX;" + line, "the event centre line is QTX; and the readout line");

    const std::vector<std::string> siLines = SIreaderLines(line);
    if (!separatorInText)
        Require(static_cast<long long>(siLines.size()) == punches, "one SI line a punch");
    for (std::size_t k = 0; k < siLines.size(); ++k) {
        const std::string& si = siLines[k];
        Require(CountOf(si, ';') == 9, "an SI line has ten fields");
        Require(si.compare(0, 2, "1;") == 0, "an SI line starts with 1");
        // The index starts at 0: two punches end in ;0;2 and ;1;2. The total is the number of
        // lines returned, so this holds with stray semicolons too.
        const std::string tail =
            ";" + DecimalText(static_cast<long long>(k)) + ";" + DecimalText(siLines.size());
        Require(si.size() >= tail.size() && si.compare(si.size() - tail.size(), tail.size(), tail) == 0,
                "an SI line ends with its index and the number of punches");
    }

    // Any text at all, as a readout line.
    const std::string anyLine = data.ConsumeRandomLengthString(4 * MaxText);
    for (const std::string& si : SIreaderLines(anyLine))
        Require(CountOf(si, ';') == 9, "an SI line has ten fields whatever the readout line");
}

// Encodes up to three random lines for a codeset, then takes arbitrary bytes through UTF-8 and
// back. For codesets other than UTF-8 and the two held to ASCII, the encoding only has to come
// back without a crash.
void CheckCodesets(FuzzedDataProvider& data)
{
    static const char* const codesets[] = {"UTF-8",       "ISO-8859-1", "ANSI_X3.4-1968", "CP1252",
                                           "ISO-8859-15", "UTF-16",     "no-such-codeset"};
    // The range includes its upper end, hence the - 1.
    const std::string codeset =
        codesets[data.ConsumeIntegralInRange<std::size_t>(0, std::size(codesets) - 1)];
    std::vector<std::string> lines(data.ConsumeIntegralInRange(0, 3));
    for (std::string& l : lines)
        l = data.ConsumeRandomLengthString(4 * MaxText);

    const std::string encoded = EncodeLines(lines, codeset);
    // Each line gets its CR LF, the last one included, and no lines at all give an empty text.
    if (IsUtf8Codeset(codeset)) {
        std::string joined;
        for (const std::string& l : lines)
            joined += l + "\r\n";
        Require(encoded == joined, "UTF-8 lines stay as they are");
    }
    // An unknown codeset is held to ASCII as well. The cast matters where char is signed: a byte
    // such as E9 would be negative there and pass the comparison.
    if (codeset == "ANSI_X3.4-1968" || codeset == "no-such-codeset")
        Require(std::all_of(encoded.begin(), encoded.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }),
                "an ASCII file gets only ASCII");

    // Every byte is a character in Latin-1, so all of them come through.
    const std::string latin1 = data.ConsumeRemainingBytesAsString();
    // A byte E9 becomes the two bytes C3 A9 and has to return as the single E9.
    const std::string utf8 = ConvertText(latin1, "ISO-8859-1", "UTF-8");
    Require(ConvertText(utf8, "UTF-8", "ISO-8859-1") == latin1,
            "Latin-1 text goes to UTF-8 and back unchanged");
}

} // namespace

// Called by libFuzzer once for each input. The first value drawn picks one group of checks and the
// rest of the input feeds it, so adding or reordering draws changes what saved inputs mean. An
// empty input draws the lowest value and runs the time texts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
        CheckTimeTexts(data);
        break;
    case 1:
        CheckCardMemory(data);
        break;
    case 2:
        CheckRecordFormats(data);
        break;
    default:
        CheckCodesets(data);
        break;
    }
    // Reached only when every check held, since Require aborts the process on the first that does
    // not.
    return 0;
}
