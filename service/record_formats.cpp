// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "service/record_formats.h"

#include "card/card_memory.h"
#include "text/decimal_text.h"

namespace qtx {

// Builds a card's readout as one semicolon-separated text and turns it into result file lines.
// BeginReadoutLine starts the text, AddPunchCell extends it cell by cell, and RecordLines picks
// the format. SIreaderLines takes the text apart again through SplitFields by fixed positions, so
// the order in which the first two append fields must match what it reads.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t separator = line.find(';');
        // With no separator left this takes the whole rest: "a;;b" gives three fields, an empty
        // line one empty field.
        fields.push_back(line.substr(0, separator));
        if (separator == std::string_view::npos)
            return fields;
        line.remove_prefix(separator + 1);
    }
}

std::string BeginReadoutLine(std::string_view dateText, std::string_view clockText, int cardNumber)
{
    std::string line(dateText);
    line += ';';
    line += clockText;
    line += ';';
    line += DecimalText(cardNumber);
    return line;
}

std::string AddPunchCell(std::string readoutLine, std::string_view punchCell)
{
    const int code = PunchCode(punchCell);
    if (code == NoPunchCode)
        return readoutLine;
    readoutLine += ';';
    readoutLine += PunchCodeText(code, ResultRecordNames);
    readoutLine += ';';
    readoutLine += PunchTimeText(punchCell);
    return readoutLine;
}

std::string QTXecLine(std::string_view readoutLine)
{
    std::string line = "QTX;";
    line += readoutLine;
    return line;
}

std::vector<std::string> SIreaderLines(std::string_view readoutLine)
{
    const std::vector<std::string_view> fields = SplitFields(readoutLine);
    // Fields 1 to 3 are date, clock and card; a trailing odd field is no punch.
    const long long punches = (static_cast<long long>(fields.size()) - 3) / 2;
    std::vector<std::string> lines;
    // Seven fields make (7 - 3) / 2 = 2 punches, read from fields 3 and 4, then 5 and 6. Fewer
    // than three fields give a signed count of zero or less, so nothing is indexed.
    for (long long k = 0; k < punches; ++k) {
        std::string code(fields[static_cast<std::size_t>(3 + 2 * k)]);
        const std::string_view time = fields[static_cast<std::size_t>(4 + 2 * k)];
        std::string kind = "CN";
        // "S" becomes "2" before the test for "F", so no code is replaced twice.
        if (code == "S") {
            kind = "STA";
            code = "2";
        }
        if (code == "F") {
            kind = "FIN";
            code = "6";
        }
        std::string line = "1;";
        line += fields[2];
        line += ';' + code + ';' + kind + ";RDO;1;";
        line += fields[0];
        line += ';';
        line += time;
        // The index counts from 0, so the last of two punches ends in ";1;2".
        line += ';' + DecimalText(k) + ';' + DecimalText(punches);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> RecordLines(RecordFormat format, std::string_view readoutLine)
{
    // A card without punches still gets a line here, but none in the other format.
    if (format == RecordFormat::EventCentre)
        return {QTXecLine(readoutLine)};
    return SIreaderLines(readoutLine);
}

} // namespace qtx
