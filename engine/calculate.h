#pragma once

// One calculation as values: the inputs go in, the axes, the body, the summary
// and, when it stops early, the error and how far it got come back. Nothing is
// read from or written to a window.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/modes.h"

namespace engine {

struct SpreadInputs {
    Mode mode = Mode::Payment;
    // The four inputs. In the modes that take the term, it must be a whole
    // number of months in the range of a 32-bit integer.
    InputValues values;
    // Item indexes in the increment groups of the mode's rows and columns
    // (Describe(mode).rows.step and .columns.step). An index outside its
    // group's table steps by 0: every row or column repeats the centre.
    int rowStep = 3;
    int columnStep = 3;
};

// A grid cell; row 0 holds the column headers, column 0 the row headers.
struct GridCell {
    int column;
    int row;
};

enum class ErrorKind {
    Math,        // a formula or an axis has no finite value
    Conversion,  // the term is no whole 32-bit number of months
};

// Why a calculation stopped. The layers above word what the user reads.
struct SpreadError {
    ErrorKind kind;
    std::string detail;  // the MathError's own text for a math error, empty otherwise
};

struct Spread {
    // The inputs calculated with; the term as the whole months used when the
    // mode takes it.
    SpreadInputs inputs;
    // The axes: rows[1..11] down column 0, columns[1..7] across row 0; index 0
    // is unused. rows[kCentreRow] and columns[kCentreColumn] are the inputs.
    std::array<double, kRows> rows{};
    std::array<double, kColumns> columns{};
    // body[row][column] for rows 1 to 11 and columns 1 to 7.
    std::array<std::array<double, kColumns>, kRows> body{};
    // The summary, set once the centre cell is reached: the value of the
    // calculated field (Describe(mode).calculated) for the inputs, what is paid
    // over the term and what of it is interest.
    double result = 0;
    long double totalPaid = 0;
    long double interestPaid = 0;
    // How many cells of CellOrder(inputs.mode) hold values: all of them unless
    // the calculation stopped at an error.
    int reached = 0;
    std::optional<SpreadError> error;
};

// Never throws MathError: it comes back in the spread, as does a term that is
// no whole number of months.
Spread Calculate(const SpreadInputs& inputs);

// The cells a calculation fills, in the order it fills them: the corner (in
// the payment mode only), the column headers, the row headers, then the body
// column by column. The summary comes right after the centre cell.
std::span<const GridCell> CellOrder(Mode mode);
bool Reached(const Spread& spread, GridCell cell);
bool SummaryReached(const Spread& spread);

// The whole months a term stands for when its 15-significant-digit value reads
// as a 32-bit integer, nothing otherwise (360.5, 1E20, 2147483648).
std::optional<int32_t> WholeMonths(double months);

// The value of an axis `offset` steps from its centre, rounded once from
// extended precision.
double AxisValue(double centre, double step, int offset);

}  // namespace engine
