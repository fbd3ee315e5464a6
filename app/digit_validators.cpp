// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "digit_validators.h"

namespace qtx {

// Judges a field's text in three steps: digits only, then emptiness, then the value against
// maximum_.
DigitsValidator::DigitsValidator(int maximum, QObject* parent) : QValidator(parent), maximum_(maximum) {}

QValidator::State DigitsValidator::validate(QString& input, int&) const
{
    for (const QChar c : input)
        if (c < u'0' || c > u'9')
            return Invalid;
    if (input.isEmpty())
        return Intermediate;
    bool ok = false;
    // Overflow clears ok and is refused; with maximum 255, 0255 passes and 256 fails.
    const qlonglong value = input.toLongLong(&ok);
    if (!ok || value > maximum_)
        return Invalid;
    return Acceptable;
}

} // namespace qtx
