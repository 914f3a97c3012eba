#include "export/SpreadCsv.h"

#include <utility>
#include <vector>

#include "export/Csv.h"
#include "export/PlainNumbers.h"
#include "export/SpreadModes.h"
#include "export/StepChoices.h"

namespace exporting {
namespace {

// Enough significant digits for any value a double holds.
constexpr int kPlainPrecision = 15;

std::string PlainValue(double value, int decimals) {
    return engine::FixedText(value, kPlainPrecision, decimals, PlainNumbers());
}

std::vector<std::string> InputsLine(const engine::SpreadInputs& inputs) {
    const engine::ModeDescription& mode = engine::Describe(inputs.mode);
    std::vector<std::string> fields{std::string("mode=") + FormatOf(inputs.mode).name};
    for (const engine::Edit edit : {mode.rows.centre, mode.columns.centre, mode.shared}) {
        fields.push_back(std::string(InputName(edit)) + "=" +
                         PlainValue(engine::InputValue(inputs.values, edit), FieldDecimals(edit)));
    }
    const std::pair<engine::Group, int> steps[] = {{mode.rows.step, inputs.rowStep},
                                                   {mode.columns.step, inputs.columnStep}};
    for (const auto& [group, index] : steps)
        fields.push_back(std::string(StepOptionName(group)) + "=" + StepName(group, index));
    // Every line of the file has as many fields as a grid row.
    fields.resize(engine::kColumns);
    return fields;
}

int Decimals(const ModeFormat& mode, int column, int row) {
    if (column == 0) return mode.rowDecimals;
    if (row == 0) return mode.columnDecimals;
    return mode.bodyDecimals;
}

}  // namespace

std::string PlainNumber(const std::string& shown, int decimals,
                        const engine::RegionalSettings& shownWith) {
    std::string text = shown;
    const std::string& symbol = shownWith.currencySymbol;
    if (!symbol.empty())
        for (std::size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol))
            text.erase(at, symbol.size());
    // Keep the digits, the decimal mark and an exponent with its sign; a minus
    // sign or parenthesis anywhere else marks a negative number.
    std::string number;
    bool negative = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == shownWith.decimalSeparator) {
            number += '.';
        } else if (c == 'E') {
            number += c;
        } else if (c == '-' && !number.empty() && number.back() == 'E') {
            number += c;
        } else if (c == '-' || c == '(') {
            negative = true;
        }
    }
    const double value = engine::ParseNumber(number, PlainNumbers());
    return PlainValue(negative ? -value : value, decimals);
}

// The numbers keep the digits the grid shows them with, whatever the regional
// settings it shows them in.
std::string SpreadCsv(const engine::Spread& spread) {
    const ModeFormat& mode = FormatOf(spread.inputs.mode);
    const GridTexts grid = ShownGrid(spread, PlainNumbers());
    std::string csv = CsvLine(InputsLine(spread.inputs));
    for (int row = 0; row < engine::kRows; ++row) {
        std::vector<std::string> fields;
        for (int column = 0; column < engine::kColumns; ++column) {
            const std::string& text = grid[row][column];
            fields.push_back(column == 0 && row == 0
                                 ? Trimmed(text)
                                 : PlainNumber(text, Decimals(mode, column, row), PlainNumbers()));
        }
        csv += CsvLine(fields);
    }
    return csv;
}

}  // namespace exporting
