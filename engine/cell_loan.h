#pragma once

// Which loan a cell of the spread stands for. The mode says which of the four
// loan values the row header, the column header and the cell carry; the fourth
// comes from the fields.

#include "engine/calculate.h"
#include "engine/calculators.h"
#include "engine/schedule.h"

namespace engine {

// The loan of body cell (column, row) as the last calculation wrote it: the
// axes are built from the fields and increments again, and the cell's value is
// its formula evaluated afresh, unrounded. The centre cell is the loan of the
// fields. Throws ConversionError or MathError when the fields no longer give a
// loan, std::out_of_range for a header cell or a mode outside 0 to 3.
SpreadLoan CellLoan(const SpreadReader& form, int column, int row);
// The loan of body cell (column, row) of a calculated spread: its row and
// column values, the shared input and the cell's value. Throws
// std::out_of_range for a header cell or a cell the calculation did not reach.
SpreadLoan CellLoan(const Spread& spread, int column, int row);

}  // namespace engine
