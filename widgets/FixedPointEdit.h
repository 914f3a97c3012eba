#pragma once

#include "widgets/NumericEdit.h"

// A number field with a fixed count of decimals (the mask "0" or "0.000"). Its
// value is its text read as a number. Only digits are typed in, and the decimal
// mark when there are decimals: typing the mark moves the caret to the first
// decimal. Enter and Escape go on to the window. When the field is left with a
// value outside its accepted range, the invalid-entry event comes before the exit.
class FixedPointEdit : public NumericEdit {
    Q_OBJECT

public:
    FixedPointEdit(int decimals, const engine::RegionalSettings& regional, QWidget* parent);

    // Throws engine::ConversionError when the text is not a number.
    long double Value() const override;
    void SetValue(long double value) override;

    // An equal lower and upper bound means no range.
    void SetRange(double lower, double upper);

signals:
    void InvalidEntry();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void Leave() override;

private:
    QString Display(long double value) const;
    void MoveToDecimals();

    int FDecimals;
    double FLower = 0;
    double FUpper = 0;
};
