#pragma once

// Which loan a cell of the spread stands for. The mode says which of the four
// loan values the row header, the column header and the cell carry; the fourth
// is the input the whole spread shares.

#include "engine/calculate.h"
#include "engine/schedule.h"

namespace engine {

// The loan of body cell (column, row) of a calculated spread: its row and
// column values, the shared input and the cell's value. Throws
// std::out_of_range for a header cell or a cell the calculation did not reach.
SpreadLoan CellLoan(const Spread& spread, int column, int row);

}  // namespace engine
