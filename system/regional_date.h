// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <ctime>
#include <memory>
#include <string>

namespace qtx {

// Today's date as text. Operations take it from here so that tests can fix it.
class DateSource {
public:
    virtual ~DateSource() = default;
    virtual std::string today() const = 0;
};

// The user's regional short date, as UTF-8: 13.12.2025 under a day.month.year
// setting. On POSIX systems the "%x" of their LC_TIME, on Windows the short date
// of their regional format.
class RegionalShortDate final : public DateSource {
public:
    // An empty locale name takes the user's setting; a name that the system does
    // not know falls back to its neutral locale ("C" on POSIX, the invariant
    // locale on Windows). Windows names locales as "de-DE", POSIX as "de_DE.UTF-8".
    explicit RegionalShortDate(const char* localeName = "");
    ~RegionalShortDate() override;
    RegionalShortDate(const RegionalShortDate&) = delete;
    RegionalShortDate& operator=(const RegionalShortDate&) = delete;

    std::string today() const override;
    std::string textOf(const std::tm& day) const;

private:
    struct Locale; // the system's handle of the locale, in regional_date_<system>.cpp
    std::unique_ptr<Locale> locale_;
};

} // namespace qtx
