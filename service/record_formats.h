// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "text/named_values.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qtx {

// The two formats of a result file's records.
enum class RecordFormat {
    EventCentre, // one line a card
    SiReader,    // one line a punch
};

// The names a format is given by; station settings written for earlier versions
// say centre or si.
inline constexpr std::array<NamedValue<RecordFormat>, 4> RecordFormatNames{{
    {"event-centre", RecordFormat::EventCentre},
    {"centre", RecordFormat::EventCentre},
    {"si-reader", RecordFormat::SiReader},
    {"si", RecordFormat::SiReader},
}};

// A read card as one text: date;clock;card, then code;time for every punch in
// cell order. Starts and finishes carry the codes "S" and "F".
std::string BeginReadoutLine(std::string_view dateText, std::string_view clockText, int cardNumber);

// readoutLine extended by ";code;HH:MM:SS" for a punch cell, unchanged for a cell
// whose code byte is 0.
std::string AddPunchCell(std::string readoutLine, std::string_view punchCell);

// The fields of a line: every ";" separates, so empty fields count too; nothing
// is trimmed.
std::vector<std::string_view> SplitFields(std::string_view line);

// The QTX event centre format's line: "QTX;" and the whole readout line.
std::string QTXecLine(std::string_view readoutLine);

// One SI reader line for each punch of the readout line, in order; none for a
// card without punches.
std::vector<std::string> SIreaderLines(std::string_view readoutLine);

// The lines of a readout in the format.
std::vector<std::string> RecordLines(RecordFormat format, std::string_view readoutLine);

} // namespace qtx
