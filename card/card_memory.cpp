// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "card/card_memory.h"

#include "text/decimal_text.h"
#include "text/hex_text.h"

namespace qtx {

std::string CellAddressText(int address)
{
    return HexByte(address);
}

std::string CardNumberCellText(std::int32_t n)
{
    // The digits-only field lets no minus sign in, but the number comes from
    // whatever text the caller hands over; keep it in range rather than write a
    // byte that is not a base-200 digit.
    const int stored = ((n % CardNumberModulus) + CardNumberModulus) % CardNumberModulus;
    return HexByte(stored % 200) + HexByte(stored / 200) + "0000";
}

int DecodeCardNumber(std::string_view cellText)
{
    return HexByteAt(cellText, 1) + 200 * HexByteAt(cellText, 3);
}

CardKind CardKindOf(std::string_view cell04Text)
{
    if (cell04Text == SetupCardWord)
        return CardKind::Setup;
    if (cell04Text == SwitchOnWord)
        return CardKind::SwitchOn;
    if (cell04Text == SwitchOffWord)
        return CardKind::SwitchOff;
    if (cell04Text == BatteryCheckWord)
        return CardKind::BatteryCheck;
    return CardKind::Punches;
}

int LastPunchCellOf(std::string_view cell04Text)
{
    return HexByteAt(cell04Text, 1);
}

int PunchCode(std::string_view cellText)
{
    return HexByteAt(cellText, 1);
}

std::string PunchCodeText(int code, const PunchCodeNames& names)
{
    if (code == StartCode)
        return std::string(names.start);
    if (code == FinishCode)
        return std::string(names.finish);
    return DecimalText(code);
}

std::string PunchTimeText(std::string_view cellText)
{
    std::string time(Copy(cellText, 3, 2));
    time += ':';
    time += Copy(cellText, 5, 2);
    time += ':';
    time += Copy(cellText, 7, 2);
    return time;
}

} // namespace qtx
