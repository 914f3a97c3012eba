#include "engine/cell_loan.h"

#include <stdexcept>

#include "engine/modes.h"

namespace engine {
namespace {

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
