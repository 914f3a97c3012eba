#pragma once

// The spread engine: formulas, number texts, increment tables, the four modes,
// the calculation from input values to a spread of values (Calculate), the
// texts of its grid (FormatSpread), and the repayment schedule behind a cell.
// Plain C++, no Qt.

#include "engine/calculate.h"
#include "engine/calculators.h"
#include "engine/cell_loan.h"
#include "engine/errors.h"
#include "engine/formulas.h"
#include "engine/increments.h"
#include "engine/modes.h"
#include "engine/numtext.h"
#include "engine/payoff.h"
#include "engine/schedule.h"
#include "engine/spread_texts.h"
