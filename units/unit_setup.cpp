// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "units/unit_setup.h"

#include "card/card_memory.h"
#include "card/cell_access.h"
#include "card/time_text.h"
#include "reader/connection.h"
#include "text/decimal_text.h"
#include "text/hex_text.h"

#include <array>
#include <utility>

namespace qtx {

namespace {

constexpr std::int32_t UnitTimeLeadMs = 4000;

// Kept within the day, so that a setup just before midnight gives 00:00:0x rather
// than an hour 24 that no unit takes.
std::string unitTimeFor(std::string_view clockText)
{
    return MsToTimeText((TimeTextToMs(clockText) + UnitTimeLeadMs) % MsPerDay);
}

std::optional<int> unitCodeOf(UnitButton button, const UnitSetupUi& ui)
{
    switch (button) {
    case UnitButton::Control:
        return ControlCodeOf(ui.controlNumberText());
    case UnitButton::Clear:
        return ClearCode;
    case UnitButton::Start:
        return StartCode;
    case UnitButton::Finish:
        return FinishCode;
    }
    return std::nullopt;
}

std::string unitNameOf(UnitButton button, std::string_view unitLabel, const UnitSetupUi& ui)
{
    std::string name(unitLabel);
    if (button == UnitButton::Control)
        name += " " + ui.controlNumberText();
    return name;
}

// Writes each cell and reads it back over the open reader; stops at the first
// cell that does not read back as written.
bool writeSetupCard(ReaderConnection& session, const std::string& unitCell)
{
    const std::array<std::pair<int, std::string>, 3> cells = {{
        {CardKindCell, std::string(SetupCardWord)},
        {SetupUnitCell, unitCell},
        {SetupExtraCell, std::string(SetupExtraWord)},
    }};
    for (const auto& [address, value] : cells) {
        if (!WriteCellVerified(session, address, value, ReaderUse::HeldOpenByCaller))
            return false;
    }
    return true;
}

void stepControlNumber(UnitSetupUi& ui)
{
    if (ui.incrementChecked()) {
        if (const auto next = NextControlNumber(ui.controlNumberText()))
            ui.setControlNumberText(*next);
    }
}

} // namespace

std::optional<int> ControlCodeOf(std::string_view controlNumberText)
{
    const WholeNumber number = ParseWholeNumber(controlNumberText);
    if (number.kind == WholeNumber::Kind::NotANumber)
        return 1;
    if (number.kind == WholeNumber::Kind::TooBig || number.value < 0 || number.value > HighestControlNumber)
        return std::nullopt;
    return number.value;
}

std::optional<std::string> NextControlNumber(std::string_view controlNumberText)
{
    const WholeNumber number = ParseWholeNumber(controlNumberText);
    const int current = number.kind == WholeNumber::Kind::NotANumber ? 0 : number.value;
    if (number.kind == WholeNumber::Kind::TooBig || current < 0 || current >= HighestControlNumber)
        return std::nullopt;
    return DecimalText(current + 1);
}

OperationOutcome SetUpUnit(ReaderConnection& session, UnitSetupUi& ui, CountdownMonitorUi& monitor,
                           UnitButton sender, std::string_view unitLabel)
{
    const std::string unitTime = unitTimeFor(ui.clockText());
    const std::optional<int> code = unitCodeOf(sender, ui);
    if (!code)
        return OperationOutcome::NotDone; // a number the code byte cannot carry would program the wrong
                                          // control
    const std::string unitCell = CardTimeDigits(HexByte(*code), unitTime);

    if (!ConnectReader(session))
        return OperationOutcome::NoReader;
    const bool written = writeSetupCard(session, unitCell);
    CloseReader(session);
    if (!written)
        return OperationOutcome::NotDone;

    monitor.countdownStarted(unitNameOf(sender, unitLabel, ui), unitTime);
    if (sender == UnitButton::Control)
        stepControlNumber(ui);
    return OperationOutcome::Done;
}

} // namespace qtx
