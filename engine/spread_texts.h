#pragma once

// The texts of a spread's grid: numbers only, padded and formatted with the
// regional settings as the grid draws them.

#include <array>
#include <string>

#include "engine/calculate.h"
#include "engine/numtext.h"

namespace engine {

using GridTexts = std::array<std::array<std::string, kColumns>, kRows>;  // [row][column]

// The text of every cell the spread reached, the mode's corner text, and an
// empty text for any other cell.
GridTexts FormatSpread(const Spread& spread, const RegionalSettings& rs);

}  // namespace engine
