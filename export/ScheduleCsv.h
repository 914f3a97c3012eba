#pragma once

// A repayment schedule as a CSV file, in the manner of the spread's: a first
// line naming the loan as the command line names it ("loan=100000.00",
// "rate=8.750", "months=360", "payment=786.70") and its plan as the options do
// ("first-payment=2026-01-31", "extra=200.00", "extra-from=13",
// "lump=24:10000.00 36:500.00", "recast=yes"; each only when given), a line of
// column names, then
// one line per month with plain numbers: a full stop as the decimal mark, no
// currency sign or thousands separator, money with 2 decimals.

#include <string>

#include "engine/schedule.h"

namespace exporting {

std::string ScheduleCsv(const engine::Schedule& schedule, const engine::ExtraPlan& plan = {});

}  // namespace exporting
