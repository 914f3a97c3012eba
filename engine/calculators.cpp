#include "engine/calculators.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "engine/calculate.h"
#include "engine/errors.h"
#include "engine/fpu_guard.h"
#include "engine/increments.h"
#include "engine/modes.h"
#include "engine/spread_texts.h"

namespace engine {
namespace {

// Value of an input edit as the double a calculation works with.
double ReadDouble(const SpreadReader& form, Edit edit) {
    return fpu::Stored(form.Value(edit));
}

// The mode, and the snapshot of the four inputs in their order.
void BeginCalculation(const SpreadReader& form, CalculatorState& state) {
    fpu::ClearStaleFlags();
    state.FCalcMode = form.ItemIndex(Group::Calculate);
    state.FLoanAmount = ReadDouble(form, Edit::Loan);
    state.FInterestRate = ReadDouble(form, Edit::Interest);
    state.FTermMonths = ReadDouble(form, Edit::Term);
    state.FPayment = ReadDouble(form, Edit::Payment);
}

// The three inputs each calculator reads again after the snapshot, in its order.
std::array<Edit, 3> OwnReads(Mode mode) {
    switch (mode) {
        case Mode::Payment:
            return {Edit::Loan, Edit::Term, Edit::Interest};
        case Mode::Loan:
            return {Edit::Interest, Edit::Term, Edit::Payment};
        case Mode::Rate:
            return {Edit::Loan, Edit::Term, Edit::Payment};
        case Mode::Term:
            break;
    }
    return {Edit::Loan, Edit::Interest, Edit::Payment};
}

std::string& StepTextOf(CalculatorState& state, Group group) {
    switch (group) {
        case Group::Loan:
            return state.FLoanStepText;
        case Group::Interest:
            return state.FRateStepText;
        default:
            return state.FPaymentStepText;
    }
}

// A group's item index, and its step text into the state when the index names one.
int TakeStep(const SpreadReader& form, Group group, CalculatorState& state) {
    const int index = form.ItemIndex(group);
    if (const char* text = IncrementOf(group, index).stepText) StepTextOf(state, group) = text;
    return index;
}

SpreadInputs ReadInputs(Mode mode, const SpreadReader& form, CalculatorState& state) {
    SpreadInputs inputs;
    inputs.mode = mode;
    inputs.values.months = state.FTermMonths;
    for (const Edit edit : OwnReads(mode)) {
        InputValue(inputs.values, edit) =
            edit == Edit::Term ? ReadTerm(form) : ReadDouble(form, edit);
    }
    const ModeDescription& described = Describe(mode);
    inputs.rowStep = TakeStep(form, described.rows.step, state);
    inputs.columnStep = TakeStep(form, described.columns.step, state);
    return inputs;
}

void WriteSummary(SpreadForm& form, const Spread& spread) {
    form.SetValue(Describe(spread.inputs.mode).calculated, spread.result);
    form.SetValue(Edit::TotalPaid, spread.totalPaid);
    form.SetValue(Edit::InterestPaid, spread.interestPaid);
}

// The cells reached in their order with the summary right after the centre,
// then the error or the closing steps.
void WriteSpread(SpreadForm& form, const Spread& spread) {
    const GridTexts texts = FormatSpread(spread, form.Regional());
    for (const GridCell& cell : CellOrder(spread.inputs.mode).first(spread.reached)) {
        form.SetCellText(cell.column, cell.row, texts[cell.row][cell.column]);
        if (cell.column == kCentreColumn && cell.row == kCentreRow) WriteSummary(form, spread);
    }
    if (spread.error) ThrowError(*spread.error);
    form.HighlightCentre();
    form.AllowPrinting();
}

void CalculateOnForm(Mode mode, SpreadForm& form, CalculatorState& state) {
    BeginCalculation(form, state);
    WriteSpread(form, Calculate(ReadInputs(mode, form, state)));
}

}  // namespace

int32_t ReadTerm(const SpreadReader& form) {
    const long double value = form.Value(Edit::Term);
    if (!(std::fabs(value) <= DBL_MAX))
        throw ConversionError(NotWholeMonthsMessage("not a double"));
    const auto months = static_cast<double>(value);
    if (const std::optional<int32_t> whole = WholeMonths(months)) return *whole;
    throw ConversionError(NotWholeMonthsMessage(ValueText(months, form.Regional())));
}

void CalcPaymentSpread(SpreadForm& form, CalculatorState& state) {
    CalculateOnForm(Mode::Payment, form, state);
}

void CalcLoanSpread(SpreadForm& form, CalculatorState& state) {
    CalculateOnForm(Mode::Loan, form, state);
}

void CalcRateSpread(SpreadForm& form, CalculatorState& state) {
    CalculateOnForm(Mode::Rate, form, state);
}

void CalcTermSpread(SpreadForm& form, CalculatorState& state) {
    CalculateOnForm(Mode::Term, form, state);
}

void RunCalculator(SpreadForm& form, CalculatorState& state) {
    if (const std::optional<Mode> mode = ModeOfIndex(state.FCalcMode))
        Describe(*mode).calculate(form, state);
}

}  // namespace engine
