// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/regional_date.h"

#include "system/digit_date.h"
#include "system/wide_text.h"

#include <windows.h>

namespace qtx {

// Turns a day into the short date text of one locale. The constructor settles the locale once and
// asks DigitFormOf whether its date picture has a digit form. Both today() and textOf() then use
// DigitDateText when there is such a form, and otherwise let Windows format the day through
// ShortDateOf. The locale does not change after construction.
struct RegionalShortDate::Locale {
    bool userDefault = true;
    std::wstring name;                   // when not the user's own
    std::optional<DigitDateForm> digits; // where the short date names a month or a day

    const wchar_t* windowsName() const { return userDefault ? LOCALE_NAME_USER_DEFAULT : name.c_str(); }
};

namespace {

std::optional<DigitDateForm> DigitFormOf(const wchar_t* localeName)
{
    wchar_t picture[128];
    const int length = GetLocaleInfoEx(localeName, LOCALE_SSHORTDATE, picture, 128);
    if (length <= 0)
        return std::nullopt;
    // The returned length counts the closing null: "dd.MM.yyyy" gives 11, and the view takes 10
    // characters.
    return DigitFormOfPicture(Utf8FromWide(std::wstring_view(picture, static_cast<std::size_t>(length - 1))));
}

} // namespace

RegionalShortDate::RegionalShortDate(const char* localeName) : locale_(std::make_unique<Locale>())
{
    const std::string_view name = localeName ? localeName : "";
    if (!name.empty()) {
        locale_->userDefault = false;
        locale_->name = WideFromUtf8(name);
        // The invariant locale (an empty name) stands in for one Windows does not know.
        if (!IsValidLocaleName(locale_->name.c_str()))
            locale_->name.clear();
    }
    // Must follow the choice of name above, since windowsName() reads both userDefault and name.
    // An empty name with userDefault false means the invariant locale, not the user's.
    locale_->digits = DigitFormOf(locale_->windowsName());
}

RegionalShortDate::~RegionalShortDate() = default;

namespace {

std::string ShortDateOf(const wchar_t* localeName, const SYSTEMTIME& day)
{
    wchar_t text[128];
    const int length = GetDateFormatEx(localeName, DATE_SHORTDATE, &day, nullptr, text, 128, nullptr);
    if (length <= 0)
        return {};
    return Utf8FromWide(std::wstring_view(text, static_cast<std::size_t>(length - 1)));
}

} // namespace

std::string RegionalShortDate::today() const
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    if (locale_->digits) {
        std::tm day{};
        // A tm counts years from 1900 and months from 0, so 13 December 2025 becomes 125, 11 and
        // 13.
        day.tm_year = now.wYear - 1900;
        day.tm_mon = now.wMonth - 1;
        day.tm_mday = now.wDay;
        return DigitDateText(*locale_->digits, day);
    }
    return ShortDateOf(locale_->windowsName(), now);
}

std::string RegionalShortDate::textOf(const std::tm& day) const
{
    if (locale_->digits)
        return DigitDateText(*locale_->digits, day);
    SYSTEMTIME date{};
    date.wYear = static_cast<WORD>(day.tm_year + 1900);
    date.wMonth = static_cast<WORD>(day.tm_mon + 1);
    date.wDay = static_cast<WORD>(day.tm_mday);
    date.wDayOfWeek = static_cast<WORD>(day.tm_wday);
    return ShortDateOf(locale_->windowsName(), date);
}

} // namespace qtx
