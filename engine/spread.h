#pragma once

// The spread engine: formulas, number texts, increment tables, the calculator
// state, the four modes and their calculators and the repayment schedule behind
// a cell. Plain C++, no Qt: the main window reaches it through SpreadForm, which
// tests replace with a recording form.

#include "engine/calculators.h"
#include "engine/cell_loan.h"
#include "engine/errors.h"
#include "engine/formulas.h"
#include "engine/increments.h"
#include "engine/modes.h"
#include "engine/numtext.h"
#include "engine/payoff.h"
#include "engine/schedule.h"
