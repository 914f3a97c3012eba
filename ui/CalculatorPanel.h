#pragma once

#include <QFrame>
#include <optional>

#include "engine/modes.h"
#include "engine/spread.h"

class QLabel;
class CurrencyEdit;
class FixedPointEdit;
class NumericEdit;
class RadioGroup;

// The main window's calculator panel (Panel1): the four input fields, the
// Calculate group, the increment groups of the mode in the two slots under
// their labels, and the two totals. Each control is named as in the window's
// design (as its object name too) and is made in the Tab order. Its texts are
// the main window's, translated under its name.
class CalculatorPanel : public QFrame {
public:
    // The design-time state: the payment layout with its first hints and the
    // default inputs.
    CalculatorPanel(const engine::RegionalSettings& regional, QWidget* client);

    // The font the fields and the status bar were laid out for.
    static QFont FieldFont();

    NumericEdit* Field(engine::Edit edit) const;
    FixedPointEdit* TermField() const { return edtTerm; }
    RadioGroup* GroupOf(engine::Group group) const;
    int ItemIndex(engine::Group group) const;
    // The mode chosen in the Calculate group, if any.
    std::optional<engine::Mode> ChosenMode() const;

    // Widens the columns whose texts need more room than the design gave them,
    // and the panel with them, moving what lies right of a column by as much as
    // it grew; returns that growth (0 under English).
    int FitToTexts();

    // The calculated field yellow and out of the Tab order, the mode's two
    // increment groups in the slots under their labels.
    void ApplyLayout(engine::Mode mode);
    // The four inputs, as saved.
    void ShowInputs(const engine::InputValues& values);
    // The calculated field and the two totals.
    void ShowSummary(const engine::Spread& spread);

private:
    void CreateInputs(const engine::RegionalSettings& regional);
    void CreateGroups();
    void CreateTotals(const engine::RegionalSettings& regional);
    void CreateLabels();
    void SetDesignState();
    QLabel* AddLabel(const char* name, const QString& text, int left, int top);
    QLabel* AddRightLabel(const char* name, const QString& text, int right, int top);

    QLabel* Label1 = nullptr;  // "Loan Variables:"
    QLabel* lbl1 = nullptr;
    QLabel* lbl2 = nullptr;
    QLabel* lbl3 = nullptr;
    QLabel* Label2 = nullptr;  // "Payment"
    CurrencyEdit* edtLoan = nullptr;
    FixedPointEdit* edtTerm = nullptr;
    FixedPointEdit* edtInterest = nullptr;
    CurrencyEdit* edtPayment = nullptr;
    QLabel* Label7 = nullptr;  // "Calculate:"
    RadioGroup* rgCalculate = nullptr;
    QLabel* lblLeft = nullptr;
    RadioGroup* rgLoan = nullptr;
    RadioGroup* rgPayments = nullptr;
    QLabel* lblRight = nullptr;
    RadioGroup* rgInterest = nullptr;
    QLabel* Label3 = nullptr;  // "Total Amount Paid"
    CurrencyEdit* edtTotalPaid = nullptr;
    QLabel* Label4 = nullptr;  // "Interest Paid"
    CurrencyEdit* edtInterestPaid = nullptr;
};
