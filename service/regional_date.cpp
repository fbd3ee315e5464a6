/*
 * Formats a date the way a chosen locale writes it, through a locale handle of its own, so the
 * process-wide locale stays as it is. today() takes the current local day and hands it to
 * textOf().
 */
#include "service/regional_date.h"

#include "service/codeset.h"

#include <langinfo.h>

namespace qtx {

RegionalShortDate::RegionalShortDate(const char* localeName)
{
    // The codeset belongs to LC_CTYPE; it says how the month names are encoded.
    constexpr int categories = LC_TIME_MASK | LC_CTYPE_MASK;
    locale_ = newlocale(categories, localeName, static_cast<locale_t>(0));
    // In "C", %x gives month/day/year: 13 December 2025 becomes 12/13/25.
    if (!locale_)
        locale_ = newlocale(categories, "C", static_cast<locale_t>(0));
}

RegionalShortDate::~RegionalShortDate()
{
    if (locale_)
        freelocale(locale_);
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
    char text[128];
    const std::size_t length = strftime_l(text, sizeof text, "%x", &day, locale_);
    return ConvertText(std::string_view(text, length), nl_langinfo_l(CODESET, locale_), "UTF-8");
}

} // namespace qtx
