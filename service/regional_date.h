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

// The user's regional short date ("%x" of their LC_TIME, 13.12.2025 under a
// day.month.year setting), as UTF-8.
class RegionalShortDate final : public DateSource {
public:
    // An empty locale name takes the user's setting from the environment; a name
    // that is not installed falls back to "C".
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
