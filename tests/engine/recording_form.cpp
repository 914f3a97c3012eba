#include "recording_form.h"

namespace engine::testing {

RecordingForm::RecordingForm(int mode)
    : itemIndexes{
          {Group::Calculate, mode}, {Group::Loan, 3}, {Group::Interest, 3}, {Group::Payments, 3}} {
    for (auto& row : grid) row.fill(kUntouched);
}

int RecordingForm::ItemIndex(Group group) const {
    return itemIndexes.at(group);
}

long double RecordingForm::Value(Edit edit) const {
    switch (edit) {
        case Edit::Loan:
            return loan;
        case Edit::Interest:
            return ParseNumber(interestText, regional);
        case Edit::Term:
            return ParseNumber(termText, regional);
        case Edit::Payment:
            return payment;
        default:
            return written.at(edit);
    }
}

void Calculate(RecordingForm& form) {
    SpreadInputs inputs;
    inputs.mode = ChosenMode(form).value();
    for (const Edit edit : {Edit::Loan, Edit::Interest, Edit::Term, Edit::Payment})
        InputValue(inputs.values, edit) = static_cast<double>(form.Value(edit));
    const ModeDescription& described = Describe(inputs.mode);
    inputs.rowStep = form.ItemIndex(described.rows.step);
    inputs.columnStep = form.ItemIndex(described.columns.step);
    const Spread spread = engine::Calculate(inputs);
    const GridTexts texts = FormatSpread(spread, form.regional);
    for (const GridCell& cell : CellOrder(inputs.mode).first(spread.reached))
        form.grid[cell.row][cell.column] = texts[cell.row][cell.column];
    if (!SummaryReached(spread)) return;
    form.written[described.calculated] = spread.result;
    form.written[Edit::TotalPaid] = spread.totalPaid;
    form.written[Edit::InterestPaid] = spread.interestPaid;
}

}  // namespace engine::testing
