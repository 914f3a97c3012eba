#include "engine/cell_loan.h"

#include <optional>
#include <stdexcept>

#include "engine/formulas.h"
#include "engine/fpu_guard.h"
#include "engine/increments.h"
#include "engine/modes.h"

namespace engine {
namespace {

double Read(const SpreadReader& form, Edit edit) {
    return fpu::Stored(form.Value(edit));
}

// The value of a cell's row or column: the field is the centre, the group the step.
double AxisOf(const SpreadReader& form, const Axis& axis, int offset) {
    return AxisValue(Read(form, axis.centre),
                     IncrementOf(axis.step, form.ItemIndex(axis.step)).step, offset);
}

// Where a loan keeps the value of a field.
double& ValueOf(SpreadLoan& loan, Edit edit) {
    switch (edit) {
        case Edit::Loan:
            return loan.loan;
        case Edit::Interest:
            return loan.annualRatePercent;
        case Edit::Term:
            return loan.months;
        default:
            return loan.payment;
    }
}

void RequireBodyCell(int column, int row) {
    if (column < 1 || column >= kColumns || row < 1 || row >= kRows) {
        throw std::out_of_range("a header cell holds no loan");
    }
}

}  // namespace

SpreadLoan CellLoan(const SpreadReader& form, int column, int row) {
    RequireBodyCell(column, row);
    fpu::ClearStaleFlags();
    const std::optional<Mode> mode = ChosenMode(form);
    if (!mode) throw std::out_of_range("no calculation mode is chosen");
    const ModeDescription& described = Describe(*mode);
    SpreadLoan loan;
    ValueOf(loan, described.rows.centre) = AxisOf(form, described.rows, row - kCentreRow);
    ValueOf(loan, described.columns.centre) =
        AxisOf(form, described.columns, column - kCentreColumn);
    // The term is read as the calculators read it, a whole number of months.
    ValueOf(loan, described.shared) =
        described.shared == Edit::Term ? ReadTerm(form) : Read(form, described.shared);
    const auto months = static_cast<int32_t>(loan.months);
    switch (*mode) {
        case Mode::Payment:
            loan.payment = MonthlyPayment(months, loan.loan, MonthlyRate(loan.annualRatePercent));
            break;
        case Mode::Loan:
            loan.loan = LoanAmount(months, loan.annualRatePercent, loan.payment);
            break;
        case Mode::Rate:
            loan.annualRatePercent = InterestRate(months, loan.loan, loan.payment);
            break;
        case Mode::Term:
            loan.months = TermMonths(loan.loan, loan.payment, loan.annualRatePercent);
            break;
    }
    return loan;
}

SpreadLoan CellLoan(const Spread& spread, int column, int row) {
    RequireBodyCell(column, row);
    if (!Reached(spread, {column, row}))
        throw std::out_of_range("the calculation stopped before the cell");
    const ModeDescription& described = Describe(spread.inputs.mode);
    SpreadLoan loan;
    ValueOf(loan, described.rows.centre) = spread.rows[row];
    ValueOf(loan, described.columns.centre) = spread.columns[column];
    ValueOf(loan, described.shared) = InputValue(spread.inputs.values, described.shared);
    ValueOf(loan, described.calculated) = spread.body[row][column];
    return loan;
}

}  // namespace engine
