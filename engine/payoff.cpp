#include "engine/payoff.h"

namespace engine {
namespace {

Cents WhatIfUnit(Cents loan) {
    const Cents twentiethOfAPercent = loan / 2000;
    Cents power = 100;  // 1.00
    while (power * 10 <= twentiethOfAPercent) power *= 10;
    for (const Cents multiple : {5, 2})
        if (power * multiple <= twentiethOfAPercent) return power * multiple;
    return power;
}

ExtraPlan WithoutExtras(const ExtraPlan& plan) {
    return {.firstPayment = plan.firstPayment};
}

}  // namespace

Term TermOf(int32_t months) {
    return {months / 12, months % 12};
}

Payoff PayoffOf(const Schedule& schedule, const Schedule& plain) {
    const ScheduleRow& last = schedule.rows.back();
    return {last.month, last.date, plain.totals.lastMonth - last.month,
            plain.totals.interest - schedule.totals.interest};
}

PlannedSchedule MakePlannedSchedule(const ScheduleLoan& loan, const ExtraPlan& plan) {
    PlannedSchedule planned{MakeSchedule(loan, plan), MakeSchedule(loan, WithoutExtras(plan)), {}};
    planned.payoff = PayoffOf(planned.schedule, planned.plain);
    return planned;
}

std::array<Cents, kWhatIfRows> WhatIfExtras(Cents loan) {
    const Cents unit = WhatIfUnit(loan);
    return {0, unit, 2 * unit, 4 * unit, 6 * unit, 10 * unit, 20 * unit};
}

std::vector<WhatIfRow> WhatIfTable(const ScheduleLoan& loan, const ExtraPlan& plan) {
    const Schedule plain = MakeSchedule(loan, WithoutExtras(plan));
    std::vector<WhatIfRow> table;
    table.reserve(kWhatIfRows);
    ExtraPlan varied = plan;
    for (const Cents extra : WhatIfExtras(loan.loan)) {
        varied.monthlyExtra = extra;
        const Schedule schedule = MakeSchedule(loan, varied);
        const Payoff payoff = PayoffOf(schedule, plain);
        table.push_back({extra, payoff.month, payoff.date, TermOf(payoff.month),
                         schedule.totals.interest, payoff.interestSaved});
    }
    return table;
}

}  // namespace engine
