#include "widgets/NumericValidator.h"

NumericValidator::NumericValidator(const Rules& rules, QObject* parent)
    : QValidator(parent), rules_(rules) {}

QValidator::State NumericValidator::validate(QString& input, int& /*pos*/) const {
    int decimalMarks = 0;
    int minusSigns = 0;
    for (const QChar c : input) {
        if (c.isDigit() && c.unicode() < 0x80) continue;
        if (!rules_.thousandsSeparator.isNull() && c == rules_.thousandsSeparator) continue;
        if (!rules_.decimalMark.isNull() && c == rules_.decimalMark) {
            ++decimalMarks;
        } else if (rules_.minusSign && c == QLatin1Char('-')) {
            ++minusSigns;
        } else {
            return Invalid;
        }
    }
    return decimalMarks <= 1 && minusSigns <= 1 ? Acceptable : Invalid;
}
