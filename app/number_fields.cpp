// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "number_fields.h"

namespace qtx {

// Two helpers for number fields: one readies a field for retyping, the other replaces its number,
// leaving the text untouched when next returns none.
void SelectAndFocus(QLineEdit& field)
{
    field.selectAll();
    field.setFocus();
}

void StepNumber(QLineEdit& field, std::optional<std::string> (*next)(std::string_view text))
{
    if (const std::optional<std::string> stepped = next(field.text().toStdString()))
        field.setText(QString::fromStdString(*stepped));
}

} // namespace qtx
