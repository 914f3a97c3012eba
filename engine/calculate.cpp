#include "engine/calculate.h"

#include <cmath>

#include "engine/decimal_form.h"
#include "engine/errors.h"
#include "engine/formulas.h"
#include "engine/fpu_guard.h"
#include "engine/increments.h"

namespace engine {
namespace {

constexpr int kHeaderCells = (kColumns - 1) + (kRows - 1);
constexpr int kBodyRows = kRows - 1;

constexpr std::array<GridCell, 1 + kHeaderCells + (kColumns - 1) * kBodyRows> BuildOrder() {
    std::array<GridCell, 1 + kHeaderCells + (kColumns - 1) * kBodyRows> order{};
    int next = 0;
    order[next++] = {0, 0};
    for (int k = 1; k < kColumns; ++k) order[next++] = {k, 0};
    for (int r = 1; r < kRows; ++r) order[next++] = {0, r};
    for (int k = 1; k < kColumns; ++k)
        for (int r = 1; r < kRows; ++r) order[next++] = {k, r};
    return order;
}
constexpr auto kOrder = BuildOrder();

// Only the payment calculation fills the corner; the other modes keep the one
// the mode switch put there.
int CornerCells(Mode mode) {
    return mode == Mode::Payment ? 1 : 0;
}

// The position of a cell in CellOrder(mode), -1 for a corner the mode leaves.
int OrderIndex(Mode mode, GridCell cell) {
    const int corner = CornerCells(mode);
    if (cell.row == 0 && cell.column == 0) return corner - 1;
    if (cell.row == 0) return corner + cell.column - 1;
    if (cell.column == 0) return corner + (kColumns - 1) + cell.row - 1;
    return corner + kHeaderCells + (cell.column - 1) * kBodyRows + cell.row - 1;
}

// Rows 1 to 11 and columns 1 to 7 hold the centre plus (index - centre index)
// steps, each rounded once from extended precision.
void BuildAxes(Spread& spread) {
    const ModeDescription& described = Describe(spread.inputs.mode);
    const InputValues& values = spread.inputs.values;
    const double rowCentre = InputValue(values, described.rows.centre);
    const double rowStep = IncrementStep(described.rows.step, spread.inputs.rowStep);
    const double columnCentre = InputValue(values, described.columns.centre);
    const double columnStep = IncrementStep(described.columns.step, spread.inputs.columnStep);
    for (int r = 1; r < kRows; ++r) spread.rows[r] = AxisValue(rowCentre, rowStep, r - kCentreRow);
    for (int k = 1; k < kColumns; ++k)
        spread.columns[k] = AxisValue(columnCentre, columnStep, k - kCentreColumn);
}

// column(value) gives, when a column is reached, the function from a row value
// to the column's cell value; summary() sets the summary right after the centre.
template <typename Column, typename Summary>
void FillBody(Spread& spread, Column column, Summary summary) {
    for (int k = 1; k < kColumns; ++k) {
        const auto cell = column(spread.columns[k]);
        for (int r = 1; r < kRows; ++r) {
            spread.body[r][k] = cell(spread.rows[r]);
            ++spread.reached;
            if (k == kCentreColumn && r == kCentreRow) summary();
        }
    }
}

void SetSummary(Spread& spread, double result, long double totalPaid, double loan) {
    spread.result = result;
    spread.totalPaid = totalPaid;
    spread.interestPaid = totalPaid - loan;
}

void FillPayments(Spread& spread, int32_t months) {
    const InputValues& in = spread.inputs.values;
    FillBody(
        spread, [&](double rate) { return MonthlyPaymentAtRate(months, MonthlyRate(rate)); },
        [&] {
            const double payment = MonthlyPayment(months, in.loan, MonthlyRate(in.rate));
            SetSummary(spread, payment, static_cast<long double>(payment) * months, in.loan);
        });
}

void FillLoans(Spread& spread, int32_t months) {
    const InputValues& in = spread.inputs.values;
    FillBody(
        spread, [&](double rate) { return LoanAmountAtRate(months, rate); },
        [&] {
            const double loan = LoanAmount(months, in.rate, in.payment);
            SetSummary(spread, loan, static_cast<long double>(months) * in.payment, loan);
        });
}

void FillRates(Spread& spread, int32_t months) {
    const InputValues& in = spread.inputs.values;
    FillBody(
        spread,
        [&](double payment) {
            return [months, payment](double loan) { return InterestRate(months, loan, payment); };
        },
        [&] {
            const long double totalPaid = static_cast<long double>(months) * in.payment;
            SetSummary(spread, InterestRate(months, in.loan, in.payment), totalPaid, in.loan);
        });
}

void FillTerms(Spread& spread) {
    const InputValues& in = spread.inputs.values;
    FillBody(
        spread,
        [&](double payment) {
            return
                [payment, rate = in.rate](double loan) { return TermMonths(loan, payment, rate); };
        },
        [&] {
            const double term = TermMonths(in.loan, in.payment, in.rate);
            SetSummary(spread, term, static_cast<long double>(term) * in.payment, in.loan);
        });
}

// The term of the modes that take it, as whole months; an error when it is none.
std::optional<int32_t> TakeWholeMonths(Spread& spread) {
    double& months = spread.inputs.values.months;
    const std::optional<int32_t> whole = WholeMonths(months);
    if (whole) {
        months = *whole;
    } else {
        spread.error = SpreadError{ErrorKind::Conversion, {}};
    }
    return whole;
}

void Fill(Spread& spread) {
    const Mode mode = spread.inputs.mode;
    std::optional<int32_t> months;
    if (mode != Mode::Term) {
        months = TakeWholeMonths(spread);
        if (!months) return;
    }
    BuildAxes(spread);
    spread.reached = CornerCells(mode) + kHeaderCells;
    switch (mode) {
        case Mode::Payment:
            return FillPayments(spread, *months);
        case Mode::Loan:
            return FillLoans(spread, *months);
        case Mode::Rate:
            return FillRates(spread, *months);
        case Mode::Term:
            return FillTerms(spread);
    }
}

constexpr uint64_t PowerOfTen(int exponent) {
    uint64_t power = 1;
    for (int k = 0; k < exponent; ++k) power *= 10;
    return power;
}

}  // namespace

double AxisValue(double centre, double step, int offset) {
    if (offset == 0) return centre;
    const long double distance = static_cast<long double>(step) * std::abs(offset);
    return fpu::Stored(offset < 0 ? centre - distance : centre + distance);
}

Spread Calculate(const SpreadInputs& inputs) {
    Spread spread;
    spread.inputs = inputs;
    fpu::ClearStaleFlags();
    try {
        Fill(spread);
    } catch (const MathError& error) {
        spread.error = SpreadError{ErrorKind::Math, error.what()};
    }
    return spread;
}

std::span<const GridCell> CellOrder(Mode mode) {
    return std::span<const GridCell>(kOrder).subspan(1 - CornerCells(mode));
}

bool Reached(const Spread& spread, GridCell cell) {
    const int index = OrderIndex(spread.inputs.mode, cell);
    return index >= 0 && index < spread.reached;
}

bool SummaryReached(const Spread& spread) {
    return Reached(spread, {kCentreColumn, kCentreRow});
}

std::optional<int32_t> WholeMonths(double months) {
    if (months == 0) return 0;
    if (!std::isfinite(months)) return std::nullopt;
    // The value text keeps 15 of the 18 significant digits, rounded half away
    // from zero: digits x 10^(exponent - 14), 10^14 <= digits < 10^15.
    const DecimalForm form = EighteenDigits(months);
    uint64_t digits = (form.digits + 500) / 1000;
    int exponent = form.exponent;
    if (digits == PowerOfTen(15)) {
        digits /= 10;
        ++exponent;
    }
    // Below 1 there is no whole number; from 10^10 on none fits in 32 bits.
    if (exponent < 0 || exponent > 9) return std::nullopt;
    const uint64_t scale = PowerOfTen(14 - exponent);
    if (digits % scale != 0) return std::nullopt;
    const auto magnitude = static_cast<int64_t>(digits / scale);
    const int64_t whole = form.negative ? -magnitude : magnitude;
    if (whole < INT32_MIN || whole > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(whole);
}

}  // namespace engine
