#pragma once

// The schedule's column names, as the CSV file and the command line head them (the
// window and the paper translate them), and its dates as the files write them.

#include <string>
#include <vector>

#include "engine/payment_dates.h"

namespace exporting {

// Month, [Date,] Payment, Extra, Interest, Principal, Balance, Cumulative Interest:
// the Date column only for a schedule whose payments have dates.
std::vector<std::string> ScheduleColumnNames(bool dated);

// A date as YYYY-MM-DD.
std::string IsoDate(engine::Date date);

}  // namespace exporting
