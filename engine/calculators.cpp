#include "engine/calculators.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "engine/errors.h"
#include "engine/formulas.h"
#include "engine/fpu_guard.h"
#include "engine/increments.h"
#include "engine/modes.h"

namespace engine {
namespace {

// Value of an input edit as the double a calculation works with.
double ReadDouble(const SpreadForm& form, Edit edit) {
    return fpu::Stored(form.Value(edit));
}

// Steps 1 and 2: the mode, and the snapshot of the four inputs in their order.
void BeginCalculation(const SpreadForm& form, CalculatorState& state) {
    fpu::ClearStaleFlags();
    state.FCalcMode = form.ItemIndex(Group::Calculate);
    state.FLoanAmount = ReadDouble(form, Edit::Loan);
    state.FInterestRate = ReadDouble(form, Edit::Interest);
    state.FTermMonths = ReadDouble(form, Edit::Term);
    state.FPayment = ReadDouble(form, Edit::Payment);
}

// Step 4 for one group: its step, and its text into the state when the index names one.
double TakeIncrement(const Increment& increment, std::string& stepText) {
    if (increment.stepText != nullptr) stepText = increment.stepText;
    return increment.step;
}

double TakeLoanStep(const SpreadForm& form, CalculatorState& state) {
    return TakeIncrement(LoanIncrement(form.ItemIndex(Group::Loan)), state.FLoanStepText);
}
double TakeRateStep(const SpreadForm& form, CalculatorState& state) {
    return TakeIncrement(RateIncrement(form.ItemIndex(Group::Interest)), state.FRateStepText);
}
double TakePaymentStep(const SpreadForm& form, CalculatorState& state) {
    return TakeIncrement(PaymentIncrement(form.ItemIndex(Group::Payments)), state.FPaymentStepText);
}

// The two totals of the summary step: what is paid over the term, and what of it is interest.
void WriteTotals(SpreadForm& form, long double totalPaid, double loan) {
    form.SetValue(Edit::TotalPaid, totalPaid);
    form.SetValue(Edit::InterestPaid, totalPaid - loan);
}

// Rows 1 to 11 and columns 1 to 7 hold the centre plus (index - centre index)
// steps, each rounded once from extended precision; index 0 is unused.
struct Axes {
    std::array<double, kRows> rows{};
    std::array<double, kColumns> columns{};
};

Axes BuildAxes(double rowCentre, double rowStep, double columnCentre, double columnStep) {
    Axes axes;
    for (int r = 1; r < kRows; ++r) axes.rows[r] = AxisValue(rowCentre, rowStep, r - kCentreRow);
    for (int k = 1; k < kColumns; ++k) {
        axes.columns[k] = AxisValue(columnCentre, columnStep, k - kCentreColumn);
    }
    return axes;
}

std::string RateHeader(double rate, const RegionalSettings& rs) {
    return "  " + GeneralText(rate, 5, rs) + "%";
}
std::string LoanHeader(double loan, const RegionalSettings& rs) {
    return " " + CurrencyText(loan, 0, 10, rs);
}
std::string PaymentRowHeader(double payment, const RegionalSettings& rs) {
    return " " + CurrencyText(payment, 2, 10, rs);
}
std::string PaymentColumnHeader(double payment, const RegionalSettings& rs) {
    return "  " + CurrencyText(payment, 2, 5, rs);
}

// Steps 6 (after any corner) to 9: the headers, the body column by column with
// the summary right after the centre cell, then the closing steps.
// columnHeader(value) and rowHeader(value) give header texts; column(k, value)
// gives, when column k is reached, the function from a row value to a cell text.
template <typename ColumnHeader, typename RowHeader, typename Column, typename Summary>
void WriteSpread(SpreadForm& form, const Axes& axes, ColumnHeader columnHeader, RowHeader rowHeader,
                 Column column, Summary summary) {
    for (int k = 1; k < kColumns; ++k) form.SetCellText(k, 0, columnHeader(axes.columns[k]));
    for (int r = 1; r < kRows; ++r) form.SetCellText(0, r, rowHeader(axes.rows[r]));
    for (int k = 1; k < kColumns; ++k) {
        const auto cell = column(k, axes.columns[k]);
        for (int r = 1; r < kRows; ++r) {
            form.SetCellText(k, r, cell(axes.rows[r]));
            if (k == kCentreColumn && r == kCentreRow) summary();
        }
    }
    form.HighlightCentre();
    form.AllowPrinting();
}

}  // namespace

int32_t ReadTerm(const SpreadReader& form) {
    const long double value = form.Value(Edit::Term);
    const std::string text = std::fabs(value) <= DBL_MAX
                                 ? ValueText(static_cast<double>(value), form.Regional())
                                 : std::string("not a double");
    int32_t months = 0;
    const char* end = text.data() + text.size();
    const auto [last, ec] = std::from_chars(text.data(), end, months);
    if (ec != std::errc() || last != end) {
        throw ConversionError("'" + text + "' is not a valid integer value");
    }
    return months;
}

double AxisValue(double centre, double step, int offset) {
    if (offset == 0) return centre;
    const long double distance = static_cast<long double>(step) * std::abs(offset);
    return fpu::Stored(offset < 0 ? centre - distance : centre + distance);
}

void CalcPaymentSpread(SpreadForm& form, CalculatorState& state) {
    BeginCalculation(form, state);
    const double loan = ReadDouble(form, Edit::Loan);
    const int32_t months = ReadTerm(form);
    const double rate = ReadDouble(form, Edit::Interest);
    const double loanStep = TakeLoanStep(form, state);
    const double rateStep = TakeRateStep(form, state);
    const Axes axes = BuildAxes(loan, loanStep, rate, rateStep);
    const RegionalSettings& rs = form.Regional();
    form.SetCellText(0, 0, Describe(Mode::Payment).corner);
    WriteSpread(
        form, axes, [&](double r) { return RateHeader(r, rs); },
        [&](double l) { return LoanHeader(l, rs); },
        [&](int, double r) {
            return [&rs, payment = MonthlyPaymentAtRate(months, MonthlyRate(r))](double l) {
                return " " + CurrencyText(payment(l), 2, 10, rs);
            };
        },
        [&] {
            const double payment = MonthlyPayment(months, loan, MonthlyRate(rate));
            const long double totalPaid = static_cast<long double>(payment) * months;
            form.SetValue(Edit::Payment, payment);
            WriteTotals(form, totalPaid, loan);
        });
}

void CalcLoanSpread(SpreadForm& form, CalculatorState& state) {
    BeginCalculation(form, state);
    const double rate = ReadDouble(form, Edit::Interest);
    const int32_t months = ReadTerm(form);
    const double payment = ReadDouble(form, Edit::Payment);
    const double paymentStep = TakePaymentStep(form, state);
    const double rateStep = TakeRateStep(form, state);
    const Axes axes = BuildAxes(payment, paymentStep, rate, rateStep);
    const RegionalSettings& rs = form.Regional();
    WriteSpread(
        form, axes, [&](double r) { return RateHeader(r, rs); },
        [&](double p) { return PaymentRowHeader(p, rs); },
        [&](int, double r) {
            return [&rs, loan = LoanAmountAtRate(months, r)](double p) {
                return " " + CurrencyText(loan(p), 0, 10, rs);
            };
        },
        [&] {
            const double loan = LoanAmount(months, rate, payment);
            const long double totalPaid = static_cast<long double>(months) * payment;
            form.SetValue(Edit::Loan, loan);
            WriteTotals(form, totalPaid, loan);
        });
}

void CalcRateSpread(SpreadForm& form, CalculatorState& state) {
    BeginCalculation(form, state);
    const double loan = ReadDouble(form, Edit::Loan);
    const int32_t months = ReadTerm(form);
    const double payment = ReadDouble(form, Edit::Payment);
    const double loanStep = TakeLoanStep(form, state);
    const double paymentStep = TakePaymentStep(form, state);
    const Axes axes = BuildAxes(loan, loanStep, payment, paymentStep);
    const RegionalSettings& rs = form.Regional();
    WriteSpread(
        form, axes, [&](double p) { return PaymentColumnHeader(p, rs); },
        [&](double l) { return LoanHeader(l, rs); },
        [&](int, double p) {
            return [&, p](double l) {
                return " " + FixedText(InterestRate(months, l, p), 5, 3, rs) + "%";
            };
        },
        [&] {
            const long double totalPaid = static_cast<long double>(months) * payment;
            form.SetValue(Edit::Interest, InterestRate(months, loan, payment));
            WriteTotals(form, totalPaid, loan);
        });
}

void CalcTermSpread(SpreadForm& form, CalculatorState& state) {
    BeginCalculation(form, state);
    const double loan = ReadDouble(form, Edit::Loan);
    const double rate = ReadDouble(form, Edit::Interest);
    const double payment = ReadDouble(form, Edit::Payment);
    const double loanStep = TakeLoanStep(form, state);
    const double paymentStep = TakePaymentStep(form, state);
    const Axes axes = BuildAxes(loan, loanStep, payment, paymentStep);
    const RegionalSettings& rs = form.Regional();
    WriteSpread(
        form, axes, [&](double p) { return PaymentColumnHeader(p, rs); },
        [&](double l) { return LoanHeader(l, rs); },
        [&](int column, double p) {
            // The first column's terms are written without a leading space.
            return [&, p, lead = std::string(column == 1 ? "" : " ")](double l) {
                return lead + FixedText(TermMonths(l, p, rate), 5, 2, rs);
            };
        },
        [&] {
            const double term = TermMonths(loan, payment, rate);
            const long double totalPaid = static_cast<long double>(term) * payment;
            form.SetValue(Edit::Term, term);
            WriteTotals(form, totalPaid, loan);
        });
}

void RunCalculator(SpreadForm& form, CalculatorState& state) {
    if (const std::optional<Mode> mode = ModeOfIndex(state.FCalcMode))
        Describe(*mode).calculate(form, state);
}

}  // namespace engine
