/*
 * Turns the numbers of a calculated spread into the strings its grid shows. A cell's position
 * decides whether it is a column header, a row header or a body value, and the mode's description
 * decides which input that number is and so its format. CellText and FormatSpread share one
 * routine for this, so a single cell reads the same as in the whole grid.
 */
#include "engine/spread_texts.h"

namespace engine {
namespace {

std::string ColumnHeader(Edit edit, double value, const RegionalSettings& rs) {
    if (edit == Edit::Interest) return "  " + GeneralText(value, 5, rs) + "%";
    return "  " + CurrencyText(value, 2, 5, rs);
}

std::string RowHeader(Edit edit, double value, const RegionalSettings& rs) {
    if (edit == Edit::Loan) return " " + CurrencyText(value, 0, 10, rs);
    return " " + CurrencyText(value, 2, 10, rs);
}

std::string BodyText(Edit calculated, int column, double value, const RegionalSettings& rs) {
    switch (calculated) {
        case Edit::Payment:
            return " " + CurrencyText(value, 2, 10, rs);
        case Edit::Loan:
            return " " + CurrencyText(value, 0, 10, rs);
        case Edit::Interest:
            return " " + FixedText(value, 5, 3, rs) + "%";
        default:
            // The first column's terms are written without a leading space.
            return (column == 1 ? "" : " ") + FixedText(value, 5, 2, rs);
    }
}

// A cell the spread reached; the corner has no number.
std::string ReachedCellText(const ModeDescription& described, const Spread& spread, GridCell cell,
                            const RegionalSettings& rs) {
    // Row 0 holds the column headers and column 0 the row headers, so the corner, which is in
    // both, has to be tested first.
    if (cell.row == 0 && cell.column == 0) return {};
    if (cell.row == 0)
        return ColumnHeader(described.columns.centre, spread.columns[cell.column], rs);
    if (cell.column == 0) return RowHeader(described.rows.centre, spread.rows[cell.row], rs);
    return BodyText(described.calculated, cell.column, spread.body[cell.row][cell.column], rs);
}

}  // namespace

std::string CellText(const Spread& spread, GridCell cell, const RegionalSettings& rs) {
    if (!Reached(spread, cell)) return {};
    return ReachedCellText(Describe(spread.inputs.mode), spread, cell, rs);
}

GridTexts FormatSpread(const Spread& spread, const RegionalSettings& rs) {
    const ModeDescription& described = Describe(spread.inputs.mode);
    GridTexts texts;
    // Only the first spread.reached cells of the mode's order are written; the others keep the
    // empty string they start with.
    for (const GridCell& cell : CellOrder(spread.inputs.mode).first(spread.reached))
        texts[cell.row][cell.column] = ReachedCellText(described, spread, cell, rs);
    return texts;
}

}  // namespace engine
