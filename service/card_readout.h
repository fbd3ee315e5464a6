// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include "card/card_memory.h"
#include "reader/operation_outcome.h"
#include "reader/reader_connection.h"

#include <string>
#include <vector>

namespace qtx {

// One punch of a card: the unit's code and the time stored with it, HH:MM:SS
// copied digit for digit from the card.
struct Punch {
    int code = 0;
    std::string time;

    bool operator==(const Punch&) const = default;
};

// What cells 03 and 04 tell of the card on the reader.
struct CardIdentity {
    bool known = false; // both cells were read
    int number = 0;
    CardKind kind = CardKind::Punches;
};

// What a readout found. A readout that failed part-way keeps the punches read
// before the failure.
struct CardReadout {
    OperationOutcome outcome = OperationOutcome::NotDone;
    // Known only to a readout that reads the card's number.
    CardIdentity card;
    std::vector<Punch> punches;
};

// Reads the punches of the card on the reader, skipping cells without a punch. A
// complete readout makes the reader signal.
CardReadout ReadCard(ReaderConnection& connection);

// Reads the card's number and kind (cells 03 and 04), then, as ReadCard does, the
// punches of a card that carries them. A setup or command card holds no punches:
// the reader does not signal, and the outcome is NotDone with the card known.
CardReadout ReadNumberedCard(ReaderConnection& connection);

// A punch as the punch list shows it and the clipboard carries it: "Start",
// "Finish" or the code in decimal, never translated, and the time.
struct PunchRow {
    std::string label;
    std::string time;
};
PunchRow PunchRowOf(const Punch& punch);

// The list as clipboard text: one line per punch, label TAB time CR LF. An empty
// list gives the empty text.
std::string PunchListClipboardText(const std::vector<PunchRow>& rows);

} // namespace qtx
