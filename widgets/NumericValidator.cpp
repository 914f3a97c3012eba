#include "widgets/NumericValidator.h"

NumericValidator::NumericValidator(const Rules& rules, QObject* parent)
    : QValidator(parent), FRules(rules) {}

QValidator::State NumericValidator::validate(QString& input, int& /*pos*/) const {
    int decimalMarks = 0;
    int minusSigns = 0;
    for (const QChar c : input) {
        if (c.isDigit() && c.unicode() < 0x80) continue;
        if (!FRules.thousandsSeparator.isNull() && c == FRules.thousandsSeparator) continue;
        if (!FRules.decimalMark.isNull() && c == FRules.decimalMark) {
            ++decimalMarks;
        } else if (FRules.minusSign && c == QLatin1Char('-')) {
            ++minusSigns;
        } else {
            return Invalid;
        }
    }
    return decimalMarks <= 1 && minusSigns <= 1 ? Acceptable : Invalid;
}
