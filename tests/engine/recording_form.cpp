#include "recording_form.h"

#include <algorithm>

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
    events.push_back({.kind = Event::Kind::Read, .edit = edit});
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

void RecordingForm::SetValue(Edit edit, long double value) {
    events.push_back({.kind = Event::Kind::Value, .edit = edit, .value = value});
    written[edit] = value;
}

void RecordingForm::SetCellText(int column, int row, const std::string& text) {
    events.push_back({.kind = Event::Kind::Cell, .column = column, .row = row, .text = text});
    grid.at(row).at(column) = text;
}

void RecordingForm::HighlightCentre() {
    events.push_back({.kind = Event::Kind::Highlight});
}

void RecordingForm::AllowPrinting() {
    events.push_back({.kind = Event::Kind::AllowPrinting});
}

int RecordingForm::CellEventIndex(int column, int row) const {
    const auto it = std::find_if(events.begin(), events.end(), [&](const Event& e) {
        return e.kind == Event::Kind::Cell && e.column == column && e.row == row;
    });
    return it == events.end() ? -1 : static_cast<int>(it - events.begin());
}

bool RecordingForm::PrintingAllowed() const {
    return std::any_of(events.begin(), events.end(),
                       [](const Event& e) { return e.kind == Event::Kind::AllowPrinting; });
}

CalculatorState Calculate(RecordingForm& form) {
    CalculatorState state;
    state.FCalcMode = form.itemIndexes.at(Group::Calculate);
    RunCalculator(form, state);
    return state;
}

}  // namespace engine::testing
