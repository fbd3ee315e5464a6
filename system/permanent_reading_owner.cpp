// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// The description's text, the same on every system: one "key=value" a line.
#include "system/permanent_reading_owner.h"

#include <array>
#include <utility>

namespace qtx {

namespace {

// Turns an OwnerDescription into lines of text and back. ProgramWords serves both directions, and
// both pass the user and the file name through shown, so neither can carry a line break that would
// start a false line, nor grow past its limit. Reading is lenient: lines without '=', unknown keys
// and unknown program words are skipped, and what is not given keeps its default.
constexpr std::size_t LongestUser = 64;
constexpr std::size_t LongestResultFile = 1024;
// Ten digits are enough for any 32-bit number, the largest being 4294967295, and cannot overflow
// the long long they are gathered in.
constexpr std::size_t LongestProcessId = 10;

struct ProgramWord {
    OwnerProgram program;
    std::string_view word;
};
constexpr std::array<ProgramWord, 3> ProgramWords{{
    {OwnerProgram::Window, "window"},
    {OwnerProgram::Station, "station"},
    {OwnerProgram::CommandLine, "command-line"},
}};

// Length of the valid UTF-8 sequence at text[at], 0 when none starts there.
std::size_t utf8Length(std::string_view text, std::size_t at)
{
    // A plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80)
        return 1;
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads above 0xF4 lie past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    // The length is at least 2 here, so this byte exists. It alone decides the remaining cases: ED
    // A0 80 would be the surrogate U+D800.
    const unsigned char second = byte(at + 1);
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

// Valid UTF-8 without control characters, cut at limit bytes on a character's
// edge; anything else shows as '?'.
std::string shown(std::string_view value, std::size_t limit)
{
    std::string result;
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t length = utf8Length(value, at);
        const unsigned char c = static_cast<unsigned char>(value[at]);
        const bool control = length == 1 && (c < 0x20 || c == 0x7F);
        // C1 controls, U+0080 to U+009F.
        const bool c1 = length == 2 && c == 0xC2 && static_cast<unsigned char>(value[at + 1]) < 0xA0;
        const std::size_t taken = length == 0 ? 1 : length;
        // Counts what would be added, not what is read. With a limit of 64 and 63 bytes in the
        // result, a two-byte character would make 65, so the text ends at 63.
        if (result.size() + (control || c1 || length == 0 ? 1 : length) > limit)
            break;
        if (control || c1 || length == 0)
            result += '?';
        else
            result.append(value.substr(at, length));
        at += taken;
    }
    return result;
}

} // namespace

std::string DescriptionText(const OwnerDescription& description)
{
    // Stays empty for a program without an entry in the table; ParseDescription matches an empty
    // word to nothing.
    std::string_view program;
    for (const ProgramWord& word : ProgramWords)
        if (word.program == description.program)
            program = word.word;
    std::string text;
    text += "program=" + std::string(program) + '\n';
    text += "user=" + shown(description.user, LongestUser) + '\n';
    text += "pid=" + std::to_string(description.processId) + '\n';
    text += "file=" + shown(description.resultFile, LongestResultFile) + '\n';
    return text;
}

OwnerDescription ParseDescription(std::string_view text)
{
    constexpr std::size_t LongestText = 4096;
    // Bounds the work on a foreign or damaged file. What DescriptionText writes stays under 1200
    // bytes, so it is not cut.
    text = text.substr(0, LongestText);
    OwnerDescription description;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a line break is still read; the rest is then empty and the loop
        // ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Split at the first '=', so "file=a=b" gives the value "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (key == "program") {
            for (const ProgramWord& word : ProgramWords)
                if (word.word == value)
                    description.program = word.program;
        } else if (key == "user") {
            description.user = shown(value, LongestUser);
        } else if (key == "pid") {
            long long id = 0;
            // Once false, digits stays false: "12a" gathers 12, fails at 'a' and ends as 0, as do
            // an empty value, a sign or an eleventh digit.
            bool digits = !value.empty() && value.size() <= LongestProcessId;
            for (const char c : value) {
                digits = digits && c >= '0' && c <= '9';
                if (digits)
                    id = id * 10 + (c - '0');
            }
            description.processId = digits ? id : 0;
        } else if (key == "file") {
            description.resultFile = shown(value, LongestResultFile);
        }
    }
    return description;
}

} // namespace qtx
