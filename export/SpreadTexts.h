#pragma once

// A spread made without a window: the engine calculates the inputs as the main
// window's fields hold them, so that its grid and fields read exactly as the
// window's would.

#include <array>
#include <map>
#include <string>

#include "engine/spread.h"

namespace exporting {

using GridTexts = engine::GridTexts;

// The inputs of a calculation: the mode, the four values as the window's fields
// would be given them, and the item indexes of the three increment groups.
struct SpreadInputs {
    engine::Mode mode = engine::Mode::Payment;
    engine::InputValues values;
    int loanStep = 3;
    int rateStep = 3;
    int paymentStep = 3;
};

// The item index of an increment group: Loan, Interest or Payments.
int StepOf(const SpreadInputs& inputs, engine::Group group);

// The grid and the texts the six fields show afterwards.
struct SpreadTexts {
    GridTexts grid;
    std::map<engine::Edit, std::string> fields;
};

// The spread of the inputs as the window's fields would hold them. Throws
// engine::MathError or engine::ConversionError where the window would report one.
engine::Spread CalculateValues(const SpreadInputs& inputs,
                               const engine::RegionalSettings& regional);
// The same spread with its texts.
SpreadTexts CalculateSpread(const SpreadInputs& inputs, const engine::RegionalSettings& regional);

// The grid of a spread as the window shows it: the engine's number texts of the
// cells it reached and the mode's corner text.
GridTexts ShownGrid(const engine::Spread& spread, const engine::RegionalSettings& regional);
// The text of one cell of that grid.
std::string ShownCell(const engine::Spread& spread, engine::GridCell cell,
                      const engine::RegionalSettings& regional);

// Throws the error a spread stopped at, if any: engine::MathError, or
// engine::ConversionError for a term that is no whole number of months.
void ThrowIfStopped(const engine::Spread& spread, const engine::RegionalSettings& regional);
// "'360.5' is not a valid integer value": the term written with the regional
// settings the user reads it in ("not a double" for one that is not finite).
std::string NotWholeMonthsMessage(double months, const engine::RegionalSettings& regional);

// The decimals a field shows: 2 for money, 3 for the rate, none for the term.
int FieldDecimals(engine::Edit edit);

// The text a field of the window shows for a value: money as currency with two
// decimals, the rate with three decimals, the term as whole months.
std::string FieldText(engine::Edit edit, long double value,
                      const engine::RegionalSettings& regional);

// The grid's rows, one line each, cells separated by tabs and trimmed of the
// padding the grid draws them with.
std::string TabSeparatedRows(const GridTexts& grid);
std::string Trimmed(const std::string& text);

}  // namespace exporting
