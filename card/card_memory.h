// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qtx {

// A card holds 128 cells of four bytes, addressed 00 to 7F.
inline constexpr int CellCount = 128;
inline constexpr int LastCellAddress = 0x7F;

inline constexpr int FormatTimeCell = 0x01;
inline constexpr int CardNumberCell = 0x03;
inline constexpr int CardKindCell = 0x04; // byte 0 is LastPunchCell on a punch card
inline constexpr int FirstPunchCell = 0x05;
inline constexpr int SetupUnitCell = 0x05;
inline constexpr int SetupExtraCell = 0x06;

inline constexpr std::string_view EmptyCell = "00000000";
inline constexpr std::string_view BlankCardKind = "05000000";
inline constexpr std::string_view SetupCardWord = "00010000";
inline constexpr std::string_view SetupExtraWord = "00250000";
inline constexpr std::string_view SwitchOnWord = "02020000";
inline constexpr std::string_view SwitchOffWord = "03030303";
inline constexpr std::string_view BatteryCheckWord = "05050505";

// Byte 0 of a punch record.
inline constexpr int NoPunchCode = 0;
inline constexpr int FinishCode = 240;
inline constexpr int StartCode = 241;
inline constexpr int ClearCode = 243;

inline constexpr int CardNumberModulus = 40000;

// A cell address as two upper-case hex digits ("00" .. "FF").
std::string CellAddressText(int address);

// Cell 03 of a card numbered n: two base-200 digits, then 0000. Numbers 40000
// apart are stored alike.
std::string CardNumberCellText(std::int32_t n);

// What cell 04 makes of a card: one that carries punches (whatever byte 0 says),
// or a setup or command card, known by the whole word the unit operations write.
enum class CardKind { Punches, Setup, SwitchOn, SwitchOff, BatteryCheck };
CardKind CardKindOf(std::string_view cell04Text);

// byte 0 + 200 x byte 1 of a cell 03 text, bytes taken as they are.
int DecodeCardNumber(std::string_view cellText);

// Byte 0 of cell 04.
int LastPunchCellOf(std::string_view cell04Text);

// Unit code (byte 0) of a punch record text.
int PunchCode(std::string_view cellText);

// What the start and finish codes are called where a punch is named; every other
// code is named by its decimal number.
struct PunchCodeNames {
    std::string_view start;
    std::string_view finish;
};
// The punch list's and the clipboard's names.
inline constexpr PunchCodeNames PunchListNames{"Start", "Finish"};
// The result files' names.
inline constexpr PunchCodeNames ResultRecordNames{"S", "F"};

std::string PunchCodeText(int code, const PunchCodeNames& names);

// HH:MM:SS of a punch record, copied digit for digit from bytes 1 to 3 (as far as
// the text goes).
std::string PunchTimeText(std::string_view cellText);

} // namespace qtx
