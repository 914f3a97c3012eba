#include "engine/cell_loan.h"

#include <stdexcept>

#include "engine/formulas.h"
#include "engine/fpu_guard.h"
#include "engine/increments.h"

namespace engine {
namespace {

double Read(const SpreadForm& form, Edit edit) {
    return fpu::Stored(form.Value(edit));
}

// The value of a cell's row or column: the field is the centre, the group the step.
double AxisOf(const SpreadForm& form, Edit centre, const Increment& increment, int offset) {
    return AxisValue(Read(form, centre), increment.step, offset);
}

}  // namespace

SpreadLoan CellLoan(const SpreadForm& form, int column, int row) {
    if (column < 1 || column >= kColumns || row < 1 || row >= kRows) {
        throw std::out_of_range("a header cell holds no loan");
    }
    fpu::ClearStaleFlags();
    const int rowOffset = row - kCentreRow;
    const int columnOffset = column - kCentreColumn;
    const Increment loanStep = LoanIncrement(form.ItemIndex(Group::Loan));
    const Increment rateStep = RateIncrement(form.ItemIndex(Group::Interest));
    const Increment paymentStep = PaymentIncrement(form.ItemIndex(Group::Payments));
    SpreadLoan loan;
    switch (form.ItemIndex(Group::Calculate)) {
        case 0:  // loans down, rates across
            loan.loan = AxisOf(form, Edit::Loan, loanStep, rowOffset);
            loan.annualRatePercent = AxisOf(form, Edit::Interest, rateStep, columnOffset);
            loan.months = ReadTerm(form);
            loan.payment = MonthlyPayment(static_cast<int32_t>(loan.months), loan.loan,
                                          MonthlyRate(loan.annualRatePercent));
            return loan;
        case 1:  // payments down, rates across
            loan.payment = AxisOf(form, Edit::Payment, paymentStep, rowOffset);
            loan.annualRatePercent = AxisOf(form, Edit::Interest, rateStep, columnOffset);
            loan.months = ReadTerm(form);
            loan.loan = LoanAmount(static_cast<int32_t>(loan.months), loan.annualRatePercent,
                                   loan.payment);
            return loan;
        case 2:  // loans down, payments across
            loan.loan = AxisOf(form, Edit::Loan, loanStep, rowOffset);
            loan.payment = AxisOf(form, Edit::Payment, paymentStep, columnOffset);
            loan.months = ReadTerm(form);
            loan.annualRatePercent =
                InterestRate(static_cast<int32_t>(loan.months), loan.loan, loan.payment);
            return loan;
        case 3:  // loans down, payments across
            loan.loan = AxisOf(form, Edit::Loan, loanStep, rowOffset);
            loan.payment = AxisOf(form, Edit::Payment, paymentStep, columnOffset);
            loan.annualRatePercent = Read(form, Edit::Interest);
            loan.months = TermMonths(loan.loan, loan.payment, loan.annualRatePercent);
            return loan;
        default:
            throw std::out_of_range("no calculation mode is chosen");
    }
}

}  // namespace engine
