#pragma once

// A repayment schedule as a CSV file, in the manner of the spread's: a first
// line naming the loan as the command line names it ("loan=100000.00",
// "rate=8.750", "months=360", "payment=786.70"), a line of column names, then
// one line per month with plain numbers: a full stop as the decimal mark, no
// currency sign or thousands separator, money with 2 decimals.

#include <string>

#include "engine/schedule.h"

namespace exporting {

std::string ScheduleCsv(const engine::Schedule& schedule);

}  // namespace exporting
