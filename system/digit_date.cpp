// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "system/digit_date.h"

#include <cstdio>
#include <vector>

namespace qtx {

namespace {

// What a format is made of: the fields in order with the text between them.
struct Field {
    char kind;         // 'd', 'm', 'y', or 'n' for a weekday's name
    bool name = false; // a month or day written as a word
    bool twoDigitYear = false;
    std::string before; // the literal text between this field and the one before
};

std::optional<DigitDateForm> formOf(const std::vector<Field>& fields)
{
    bool named = false;
    DigitDateForm form;
    std::optional<char> separator;
    bool after = false; // a day, month or year came before
    for (const Field& field : fields) {
        named = named || field.name;
        if (field.kind == 'n')
            continue;
        if (form.order.find(field.kind) != std::string::npos)
            return std::nullopt;
        form.order += field.kind;
        if (field.kind == 'y')
            form.twoDigitYear = field.twoDigitYear;
        if (after && !separator) {
            for (const char c : field.before) {
                if (c != ' ') {
                    separator = c;
                    break;
                }
            }
        }
        after = true;
    }
    if (!named || form.order.size() != 3)
        return std::nullopt;
    form.separator = separator.value_or('.');
    return form;
}

} // namespace

std::optional<DigitDateForm> DigitFormOfStrftime(std::string_view format)
{
    std::vector<Field> fields;
    std::string literal;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            literal += format[i];
            continue;
        }
        ++i;
        // Flags, width and the E and O modifiers change how a field is written,
        // not which field it is.
        while (i < format.size() &&
               std::string_view("-_0^#EO123456789").find(format[i]) != std::string_view::npos)
            ++i;
        if (i == format.size())
            break;
        const auto add = [&](char kind, bool name = false, bool twoDigitYear = false) {
            fields.push_back({kind, name, twoDigitYear, literal});
            literal.clear();
        };
        switch (format[i]) {
        case 'd':
        case 'e':
            add('d');
            break;
        case 'm':
            add('m');
            break;
        case 'b':
        case 'B':
        case 'h':
            add('m', true);
            break;
        case 'y':
            add('y', false, true);
            break;
        case 'Y':
            add('y');
            break;
        case 'a':
        case 'A':
            add('n', true);
            break;
        case 'D':
            add('m');
            literal = "/";
            add('d');
            literal = "/";
            add('y', false, true);
            break;
        case 'F':
            add('y');
            literal = "-";
            add('m');
            literal = "-";
            add('d');
            break;
        case '%':
            literal += '%';
            break;
        default:
            break;
        }
    }
    return formOf(fields);
}

std::optional<DigitDateForm> DigitFormOfPicture(std::string_view picture)
{
    std::vector<Field> fields;
    std::string literal;
    for (std::size_t i = 0; i < picture.size();) {
        const char c = picture[i];
        if (c == '\'') { // quoted text, '' a quote
            const std::size_t end = picture.find('\'', i + 1);
            literal += picture.substr(i + 1, end == std::string_view::npos ? end : end - i - 1);
            i = end == std::string_view::npos ? picture.size() : end + 1;
            continue;
        }
        if (c != 'd' && c != 'M' && c != 'y' && c != 'g') {
            literal += c;
            ++i;
            continue;
        }
        std::size_t count = 1;
        while (i + count < picture.size() && picture[i + count] == c)
            ++count;
        i += count;
        if (c == 'd')
            fields.push_back({count >= 3 ? 'n' : 'd', count >= 3, false, literal});
        else if (c == 'M')
            fields.push_back({'m', count >= 3, false, literal});
        else if (c == 'y')
            fields.push_back({'y', false, count <= 2, literal});
        else
            continue; // the era keeps the literal before it for the next field
        literal.clear();
    }
    return formOf(fields);
}

std::string DigitDateText(const DigitDateForm& form, const std::tm& day)
{
    std::string text;
    for (const char field : form.order) {
        if (!text.empty())
            text += form.separator;
        char digits[16];
        const int year = day.tm_year + 1900;
        const int value = field == 'd'        ? day.tm_mday
                          : field == 'm'      ? day.tm_mon + 1
                          : form.twoDigitYear ? year % 100
                                              : year;
        std::snprintf(digits, sizeof digits, field == 'y' && !form.twoDigitYear ? "%04d" : "%02d", value);
        text += digits;
    }
    return text;
}

} // namespace qtx
