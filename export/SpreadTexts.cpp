#include "export/SpreadTexts.h"

#include <cmath>

#include "export/SpreadModes.h"

namespace exporting {
namespace {

// Enough significant digits that the fields show any value a double holds in full.
constexpr int kFieldPrecision = 15;

constexpr engine::Edit kInputs[] = {engine::Edit::Loan, engine::Edit::Interest, engine::Edit::Term,
                                    engine::Edit::Payment};

bool IsMoney(engine::Edit edit) {
    return edit != engine::Edit::Interest && edit != engine::Edit::Term;
}

// A field's value as the window's field holds it: money at full precision, the
// rate and the term as the text they show.
double HeldValue(engine::Edit edit, double value, const engine::RegionalSettings& regional) {
    if (IsMoney(edit)) return value;
    return engine::ParseNumber(FieldText(edit, value, regional), regional);
}

engine::SpreadInputs EngineInputs(const SpreadInputs& inputs,
                                  const engine::RegionalSettings& regional) {
    engine::SpreadInputs engineInputs;
    engineInputs.mode = inputs.mode;
    for (const engine::Edit edit : kInputs) {
        engine::InputValue(engineInputs.values, edit) =
            HeldValue(edit, engine::InputValue(inputs.values, edit), regional);
    }
    const engine::ModeDescription& described = engine::Describe(inputs.mode);
    engineInputs.rowStep = StepOf(inputs, described.rows.step);
    engineInputs.columnStep = StepOf(inputs, described.columns.step);
    return engineInputs;
}

// The six fields after the calculation: the inputs as given, the calculated
// field and the totals as the spread's summary.
std::map<engine::Edit, std::string> FieldTexts(const engine::Spread& spread,
                                               const engine::RegionalSettings& regional) {
    std::map<engine::Edit, std::string> fields;
    for (const engine::Edit edit : kInputs)
        fields[edit] = FieldText(edit, engine::InputValue(spread.inputs.values, edit), regional);
    fields[engine::Describe(spread.inputs.mode).calculated] =
        FieldText(engine::Describe(spread.inputs.mode).calculated, spread.result, regional);
    fields[engine::Edit::TotalPaid] =
        FieldText(engine::Edit::TotalPaid, spread.totalPaid, regional);
    fields[engine::Edit::InterestPaid] =
        FieldText(engine::Edit::InterestPaid, spread.interestPaid, regional);
    return fields;
}

}  // namespace

int StepOf(const SpreadInputs& inputs, engine::Group group) {
    switch (group) {
        case engine::Group::Loan:
            return inputs.loanStep;
        case engine::Group::Interest:
            return inputs.rateStep;
        default:
            return inputs.paymentStep;
    }
}

int FieldDecimals(engine::Edit edit) {
    switch (edit) {
        case engine::Edit::Interest:
            return 3;
        case engine::Edit::Term:
            return 0;
        default:
            return 2;
    }
}

std::string FieldText(engine::Edit edit, long double value,
                      const engine::RegionalSettings& regional) {
    const auto stored = static_cast<double>(value);
    if (IsMoney(edit))
        return engine::CurrencyText(stored, FieldDecimals(edit), kFieldPrecision, regional);
    return engine::FixedText(stored, kFieldPrecision, FieldDecimals(edit), regional);
}

engine::Spread CalculateValues(const SpreadInputs& inputs,
                               const engine::RegionalSettings& regional) {
    engine::Spread spread = engine::Calculate(EngineInputs(inputs, regional));
    ThrowIfStopped(spread, regional);
    return spread;
}

SpreadTexts CalculateSpread(const SpreadInputs& inputs, const engine::RegionalSettings& regional) {
    const engine::Spread spread = CalculateValues(inputs, regional);
    return {ShownGrid(spread, regional), FieldTexts(spread, regional)};
}

// Every mode's grid shows its corner: the payment calculation writes it, the
// grid's reset put it there for the others.
GridTexts ShownGrid(const engine::Spread& spread, const engine::RegionalSettings& regional) {
    GridTexts texts = engine::FormatSpread(spread, regional);
    texts[0][0] = CornerText(spread.inputs.mode).toStdString();
    return texts;
}

std::string ShownCell(const engine::Spread& spread, engine::GridCell cell,
                      const engine::RegionalSettings& regional) {
    if (cell.column == 0 && cell.row == 0) return CornerText(spread.inputs.mode).toStdString();
    return engine::CellText(spread, cell, regional);
}

void ThrowIfStopped(const engine::Spread& spread, const engine::RegionalSettings& regional) {
    if (!spread.error) return;
    if (spread.error->kind == engine::ErrorKind::Conversion)
        throw engine::ConversionError(NotWholeMonthsMessage(spread.inputs.values.months, regional));
    throw engine::MathError(spread.error->detail);
}

std::string NotWholeMonthsMessage(double months, const engine::RegionalSettings& regional) {
    const std::string term =
        std::isfinite(months) ? engine::ValueText(months, regional) : "not a double";
    return "'" + term + "' is not a valid integer value";
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TabSeparatedRows(const GridTexts& grid) {
    std::string rows;
    for (const auto& row : grid) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) rows += '\t';
            rows += Trimmed(row[column]);
        }
        rows += '\n';
    }
    return rows;
}

}  // namespace exporting
