#pragma once

#include <QValidator>

// Accepts digits only, typed or pasted, up to a largest value when one is given.
class DigitsValidator : public QValidator {
    Q_OBJECT
public:
    explicit DigitsValidator(int maximum, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

private:
    int maximum_;
};
