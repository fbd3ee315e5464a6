// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/regional_date.h"

#include "system/code_page.h"
#include "system/digit_date.h"

#include <langinfo.h>
#include <locale.h>

namespace qtx {

struct RegionalShortDate::Locale {
    locale_t handle;
    std::optional<DigitDateForm> digits; // where the short date names a month or a day
};

RegionalShortDate::RegionalShortDate(const char* localeName)
{
    // The codeset belongs to LC_CTYPE; it says how the month names are encoded.
    constexpr int categories = LC_TIME_MASK | LC_CTYPE_MASK;
    locale_t handle = newlocale(categories, localeName, static_cast<locale_t>(0));
    if (!handle)
        handle = newlocale(categories, "C", static_cast<locale_t>(0));
    locale_ = std::make_unique<Locale>(Locale{handle, DigitFormOfStrftime(nl_langinfo_l(D_FMT, handle))});
}

RegionalShortDate::~RegionalShortDate()
{
    if (locale_->handle)
        freelocale(locale_->handle);
}

std::string RegionalShortDate::today() const
{
    const std::time_t now = std::time(nullptr);
    std::tm day{};
    localtime_r(&now, &day);
    return textOf(day);
}

std::string RegionalShortDate::textOf(const std::tm& day) const
{
    if (locale_->digits)
        return DigitDateText(*locale_->digits, day);
    char text[128];
    const std::size_t length = strftime_l(text, sizeof text, "%x", &day, locale_->handle);
    return ConvertText(std::string_view(text, length), nl_langinfo_l(CODESET, locale_->handle), "UTF-8");
}

} // namespace qtx
