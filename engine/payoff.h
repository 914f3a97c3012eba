#pragma once

// When a loan with extra payments is repaid, and what the extras save against
// the same loan without them; and the what-if table of monthly extras.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/schedule.h"

namespace engine {

struct Term {
    int32_t years = 0;
    int32_t months = 0;
};

// A number of months as whole years and the months left over.
Term TermOf(int32_t months);

// The payoff of a schedule against the plain schedule of the same loan. Months
// saved are below zero when the plan ends later: keeping the term after a
// one-off repays over every month left, where the plain payment, rounded up to
// the cent, may end a month or more before the term.
struct Payoff {
    int32_t month = 0;  // the month of the last payment
    std::optional<Date> date = {};
    int32_t monthsSaved = 0;
    Cents interestSaved = 0;
};

Payoff PayoffOf(const Schedule& schedule, const Schedule& plain);

// A loan repaid by a plan, beside the same loan without extras (the same first
// payment date, nothing beyond the regular payment).
struct PlannedSchedule {
    Schedule schedule;
    Schedule plain;
    Payoff payoff;
};

// As MakeSchedule, with the same errors.
PlannedSchedule MakePlannedSchedule(const ScheduleLoan& loan, const ExtraPlan& plan);

// The monthly extras of the what-if table: 0 and six steps of 1, 2, 4, 6, 10 and
// 20 units, the unit being a twentieth of a percent of the loan rounded down to
// 1, 2 or 5 times a power of ten, and at least 1.00: 50 to 1,000 for a loan of
// 100,000; 100 to 2,000 for 250,000; 1 to 20 for 1,000.
inline constexpr int kWhatIfRows = 7;
std::array<Cents, kWhatIfRows> WhatIfExtras(Cents loan);

struct WhatIfRow {
    Cents monthlyExtra = 0;
    int32_t payoffMonth = 0;
    std::optional<Date> payoffDate = {};
    Term term = {};  // from the first payment to the last, both counted
    Cents totalInterest = 0;
    Cents interestSaved = 0;  // against the loan without extras
};

// The plan with each of WhatIfExtras in place of its monthly extra, the rest of
// the plan (its start month, one-off extras and first date) kept.
std::vector<WhatIfRow> WhatIfTable(const ScheduleLoan& loan, const ExtraPlan& plan);

}  // namespace engine
