#pragma once

#include <QValidator>

// Lets into a numeric field only the characters it accepts: digits, and if
// allowed a thousands separator, one decimal mark and one minus sign.
class NumericValidator : public QValidator {
    Q_OBJECT

public:
    struct Rules {
        QChar decimalMark;         // null: no decimal mark
        QChar thousandsSeparator;  // null: no thousands separator
        bool minusSign = false;
    };

    NumericValidator(const Rules& rules, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    Rules FRules;
};
