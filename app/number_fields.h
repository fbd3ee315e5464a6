// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <QLineEdit>

#include <optional>
#include <string>
#include <string_view>

namespace qtx {

// Selects the whole text of a field and gives it the input focus, for the next
// number to be typed over it.
void SelectAndFocus(QLineEdit& field);

// Steps a number field on by next, which gives the number after a text or none
// where the field cannot step on. The field is read again: the operator may have
// typed a new number while the card was written.
void StepNumber(QLineEdit& field, std::optional<std::string> (*next)(std::string_view text));

} // namespace qtx
