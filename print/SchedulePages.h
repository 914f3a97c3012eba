#pragma once

#include <vector>

#include "engine/schedule.h"
#include "print/Qrchart.h"

// The title the schedule's first page carries.
QString ScheduleTitle();

// The repayment schedule on paper: the title, the loan and the balance chart
// on the first page, then the table, running over as many pages as it needs,
// the totals after it, and the payment chart's page footer on every page.
std::vector<ChartPage> SchedulePages(const engine::Schedule& schedule,
                                     const engine::SpreadLoan& loan, bool yearly,
                                     const engine::RegionalSettings& rs, TQRPaymentChart& chart);
