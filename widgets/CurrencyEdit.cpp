#include "widgets/CurrencyEdit.h"

#include <algorithm>

#include "widgets/NumericValidator.h"

namespace {
// Enough significant digits that any value a double holds is written in full.
constexpr int kPrecision = 15;
constexpr int kDecimals = 2;
constexpr int kUnlimitedLength = 32767;
}  // namespace

CurrencyEdit::CurrencyEdit(const engine::RegionalSettings& regional, QWidget* parent)
    : NumericEdit(regional, parent), FPlainNumber(regional) {
    // The number for editing: currency text without the symbol, "-" before negatives.
    FPlainNumber.currencySymbol.clear();
    FPlainNumber.positiveCurrencyFormat = 0;
    FPlainNumber.negativeCurrencyFormat = 1;
    setValidator(new NumericValidator(
        {DecimalMark(), QLatin1Char(regional.thousandSeparator), /*minusSign=*/true}, this));
    setText(CurrencyDisplay());
}

void CurrencyEdit::SetValue(long double value) {
    FValue = value;
    if (Entered())
        ShowEditText();
    else
        setText(CurrencyDisplay());
}

QString CurrencyEdit::CurrencyDisplay() const {
    return QString::fromStdString(
        engine::CurrencyText(static_cast<double>(FValue), kDecimals, kPrecision, Regional()));
}

QString CurrencyEdit::EditDisplay() const {
    return QString::fromStdString(
        engine::CurrencyText(static_cast<double>(FValue), kDecimals, kPrecision, FPlainNumber));
}

void CurrencyEdit::ShowEditText() {
    const QString edit = EditDisplay();
    // A value too large for 12 characters is shown whole rather than cut short;
    // typing can only shorten it.
    setMaxLength(std::max<int>(kMaxEditLength, edit.size()));
    setText(edit);
}

// Coming back from another window finds the field as the user left it, so
// only entering it anew shows the plain number.
void CurrencyEdit::Enter() {
    ShowEditText();
}

bool CurrencyEdit::ReadText(long double& value) const {
    const QString typed = text().trimmed();
    QString number;
    for (const QChar c : typed)
        if ((c.isDigit() && c.unicode() < 0x80) || c == DecimalMark()) number += c;
    if (number.isEmpty()) {
        value = 0;
        return true;
    }
    try {
        value = engine::ParseNumber(number.toStdString(), Regional());
    } catch (const engine::ConversionError&) {
        return false;
    }
    const bool negative = typed.startsWith(QLatin1Char('-')) || typed.endsWith(QLatin1Char('-'));
    if (negative) value = -value;
    return true;
}

void CurrencyEdit::Leave() {
    // Also an unedited text is read back: what the field shows is what is
    // calculated, not digits hidden behind the two decimals.
    long double typed = FValue;
    const bool readable = ReadText(typed);
    FValue = typed;
    setMaxLength(kUnlimitedLength);
    setText(CurrencyDisplay());
    emit Exit();
    if (!readable) setFocus(Qt::OtherFocusReason);
}
