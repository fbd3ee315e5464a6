// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "units/unit_setup.h"

#include "units/countdown.h"

#include "card/card_memory.h"
#include "card/cell_access.h"
#include "card/time_text.h"
#include "reader/reader_device.h"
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
    // 23:59:58 is 86398000 ms; with the lead 86402000, which the remainder brings to 2000, so
    // 00:00:02.
    return MsToTimeText((TimeTextToMs(clockText) + UnitTimeLeadMs) % MsPerDay);
}

int unitCodeOf(UnitButton unit, int controlCode)
{
    // controlCode matters for Control alone. Finish leaves the switch, so the closing return also
    // covers a value outside the enumerators.
    switch (unit) {
    case UnitButton::Control:
        return controlCode;
    case UnitButton::Clear:
        return ClearCode;
    case UnitButton::Start:
        return StartCode;
    case UnitButton::Finish:
        break;
    }
    return FinishCode;
}

// Writes each cell and reads it back over the open reader; stops at the first
// cell that does not read back as written.
bool writeSetupCard(ReaderConnection& connection, const std::string& unitCell)
{
    const std::array<std::pair<int, std::string>, 3> cells = {{
        {CardKindCell, std::string(SetupCardWord)},
        {SetupUnitCell, unitCell},
        {SetupExtraCell, std::string(SetupExtraWord)},
    }};
    // Nothing is rolled back: cells written before a failure keep their new contents.
    for (const auto& [address, value] : cells) {
        if (!WriteCellVerified(connection, address, value, ReaderUse::HeldOpenByCaller))
            return false;
    }
    return true;
}

} // namespace

std::optional<int> ControlCodeOf(std::string_view controlNumberText)
{
    const WholeNumber number = ParseWholeNumber(controlNumberText);
    if (number.kind == WholeNumber::Kind::NotANumber)
        return 1;
    // The kind is tested first, as value has a meaning for Number only. Both 0 and 255 pass.
    if (number.kind == WholeNumber::Kind::TooBig || number.value < 0 || number.value > HighestControlNumber)
        return std::nullopt;
    return number.value;
}

std::optional<std::string> NextControlNumber(std::string_view controlNumberText)
{
    const WholeNumber number = ParseWholeNumber(controlNumberText);
    const int current = number.kind == WholeNumber::Kind::NotANumber ? 0 : number.value;
    // "254" gives "255", while "255" gives none instead of wrapping to 0. "-1" is refused too,
    // though its successor would be in range.
    if (number.kind == WholeNumber::Kind::TooBig || current < 0 || current >= HighestControlNumber)
        return std::nullopt;
    return DecimalText(current + 1);
}

OperationOutcome SetUpUnit(ReaderConnection& connection, UnitButton unit, int controlCode,
                           std::string_view clockText, Countdown& countdown)
{
    // Worked out once from clockText, so the card and the countdown carry the same time, however
    // long the writing takes.
    std::string unitTime = unitTimeFor(clockText);
    // The code goes in as two hex digits: control 31 as "1F".
    const std::string unitCell = CardTimeDigits(HexByte(unitCodeOf(unit, controlCode)), unitTime);

    if (!ConnectReader(connection))
        return OperationOutcome::NoReader;
    const bool written = writeSetupCard(connection, unitCell);
    // Closed before the result is looked at, so a failed write releases the reader as well.
    // writeSetupCard relies on it being open until here.
    CloseReader(connection);
    if (!written)
        return OperationOutcome::NotDone;

    // Reached only with a verified card, so a failed setup leaves a countdown already running
    // untouched. unitTime can be moved from, since unitCell is already built.
    countdown.start(unit, std::move(unitTime));
    return OperationOutcome::Done;
}

} // namespace qtx
