#include "export/SpreadTexts.h"

namespace exporting {
namespace {

// Enough significant digits that the fields show any value a double holds in full.
constexpr int kFieldPrecision = 15;

bool IsMoney(engine::Edit edit) {
    return edit != engine::Edit::Interest && edit != engine::Edit::Term;
}

// The six fields as the window keeps them: money at full precision, the rate
// and the term as the text they show, read back whenever their value is asked.
class CollectingForm : public engine::SpreadForm {
public:
    CollectingForm(const SpreadInputs& inputs, const engine::RegionalSettings& regional)
        : inputs_(inputs), regional_(regional) {
        for (const engine::Edit edit : {engine::Edit::Loan, engine::Edit::Interest,
                                        engine::Edit::Term, engine::Edit::Payment})
            SetValue(edit, engine::InputValue(inputs.values, edit));
        SetValue(engine::Edit::TotalPaid, 0);
        SetValue(engine::Edit::InterestPaid, 0);
    }

    int ItemIndex(engine::Group group) const override {
        switch (group) {
            case engine::Group::Calculate:
                return engine::IndexOf(inputs_.mode);
            case engine::Group::Loan:
                return inputs_.loanStep;
            case engine::Group::Interest:
                return inputs_.rateStep;
            case engine::Group::Payments:
                return inputs_.paymentStep;
        }
        return -1;
    }

    long double Value(engine::Edit edit) const override {
        if (IsMoney(edit)) return money_.at(edit);
        return engine::ParseNumber(texts_.fields.at(edit), regional_);
    }

    void SetValue(engine::Edit edit, long double value) override {
        if (IsMoney(edit)) money_[edit] = value;
        texts_.fields[edit] = FieldText(edit, value, regional_);
    }

    void SetCellText(int column, int row, const std::string& text) override {
        texts_.grid[row][column] = text;
    }
    void HighlightCentre() override {}
    void AllowPrinting() override {}
    const engine::RegionalSettings& Regional() const override { return regional_; }

    const SpreadTexts& Texts() const { return texts_; }

private:
    SpreadInputs inputs_;
    engine::RegionalSettings regional_;
    std::map<engine::Edit, long double> money_;
    SpreadTexts texts_;
};

}  // namespace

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

SpreadTexts CalculateSpread(const SpreadInputs& inputs, const engine::RegionalSettings& regional) {
    CollectingForm form(inputs, regional);
    form.SetCellText(0, 0, engine::Describe(inputs.mode).corner);
    engine::CalculatorState state;
    state.FCalcMode = engine::IndexOf(inputs.mode);
    engine::RunCalculator(form, state);
    return form.Texts();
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
