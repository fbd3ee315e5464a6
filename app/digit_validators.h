// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

#include <QValidator>

namespace qtx {

// Accepts digits only, typed or pasted, whose value is at most maximum; an empty
// field is allowed while editing.
class DigitsValidator : public QValidator {
    Q_OBJECT
public:
    explicit DigitsValidator(int maximum, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

private:
    int maximum_;
};

} // namespace qtx
