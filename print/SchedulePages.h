#pragma once

#include <vector>

#include "engine/payoff.h"
#include "print/Qrchart.h"

// The title the schedule's first page carries.
QString ScheduleTitle();

// The repayment schedule on paper: the title, the loan, the plan of extras and
// the balance chart on the first page, then the table, running over as many
// pages as it needs, the totals and the payoff after it, and the payment
// chart's page footer on every page.
std::vector<ChartPage> SchedulePages(const engine::PlannedSchedule& planned,
                                     const engine::ExtraPlan& plan, const engine::SpreadLoan& loan,
                                     bool yearly, const engine::RegionalSettings& rs,
                                     TQRPaymentChart& chart);
