// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace qtx {

// One name by which a value is given on the command line or in a settings file.
template <typename Value> struct NamedValue {
    std::string_view name;
    Value value;
};

// The value of the first entry called name, matched exactly; none for a name not
// in the table.
template <typename Value>
std::optional<Value> ValueNamed(std::span<const NamedValue<Value>> names, std::string_view name)
{
    for (const NamedValue<Value>& entry : names)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

} // namespace qtx
