#pragma once

// The spread as a CSV file: a first line naming the mode and the inputs as the
// command line names them ("mode=payment", "loan=100000.00", "rate-step=1/2"),
// then the 12 rows of the grid with plain numbers: a full stop as the decimal
// mark, no currency sign or thousands separator, money with 2 decimals, rates
// with 3, terms with 2. The corner keeps its text.

#include <string>

#include "export/SpreadTexts.h"

namespace exporting {

// The file of a spread that reached every cell.
std::string SpreadCsv(const engine::Spread& spread);

// A number as the grid shows it ("($1,234.50)", " 8.750%", "1,2346E5"), written
// plainly with `decimals` decimals ("-1234.50"). Throws engine::ConversionError
// for a text that holds no number.
std::string PlainNumber(const std::string& shown, int decimals,
                        const engine::RegionalSettings& shownWith);

}  // namespace exporting
