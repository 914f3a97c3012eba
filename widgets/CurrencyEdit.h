#pragma once

#include "widgets/NumericEdit.h"

// A money field. It keeps its value at full precision and shows it as currency
// text with two decimals; while it has the focus it shows the plain number for
// editing (at most 12 characters of digits, thousands separators, one decimal mark
// and one minus sign). Leaving it takes the digits and the decimal mark of the
// text as the new value. A text that does not read as a number keeps the old
// value and, after the exit event, takes the focus back, without a message.
class CurrencyEdit : public NumericEdit {
    Q_OBJECT

public:
    static constexpr int kMaxEditLength = 12;

    CurrencyEdit(const engine::RegionalSettings& regional, QWidget* parent);

    long double Value() const override { return FValue; }
    void SetValue(long double value) override;

protected:
    void Enter() override;
    void Leave() override;

private:
    QString CurrencyDisplay() const;
    QString EditDisplay() const;
    void ShowEditText();
    // The value of the edited text, or false when it does not read as a number.
    bool ReadText(long double& value) const;

    long double FValue = 0;
    engine::RegionalSettings FPlainNumber;
};
