#pragma once

// The texts of a spread's grid: numbers only, padded and formatted with the
// regional settings as the grid draws them.

#include <array>
#include <string>

#include "engine/calculate.h"
#include "engine/numtext.h"

namespace engine {

using GridTexts = std::array<std::array<std::string, kColumns>, kRows>;  // [row][column]

// The text of every cell the spread reached and an empty text for any other
// cell. The corner holds words, not a number: it is left to the layer that
// shows the grid.
GridTexts FormatSpread(const Spread& spread, const RegionalSettings& rs);
// The text of one cell of that grid.
std::string CellText(const Spread& spread, GridCell cell, const RegionalSettings& rs);

}  // namespace engine
