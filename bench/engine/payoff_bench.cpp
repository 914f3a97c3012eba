// Time of the longest schedule with extras every month and twenty one-off
// extras, and of the what-if table of monthly extras over it: what a change of
// one input in the schedule window recalculates.

#include <benchmark/benchmark.h>

#include "engine/payoff.h"

namespace {

using namespace std::chrono_literals;

// 100000 at 8.75 % over 1200 months, 5 a month extra from month 2 and 500 in
// every sixtieth month; argument 0 keeps the payment after each one-off, 1
// keeps the term.
engine::ScheduleLoan LongLoan() {
    return engine::RoundedLoan(engine::PaymentLoan(100000, 8.75, engine::kMaxScheduleMonths));
}

engine::ExtraPlan LongPlan(engine::AfterOneOff afterOneOff) {
    engine::ExtraPlan plan{.firstPayment = 2025y / 1 / 31,
                           .monthlyExtra = 500,
                           .monthlyExtraFrom = 2,
                           .afterOneOff = afterOneOff};
    for (int32_t month = 60; month <= engine::kMaxScheduleMonths; month += 60)
        plan.oneOffs.push_back({month, 50000});
    return plan;
}

void BM_PlannedSchedule(benchmark::State& state) {
    const engine::ScheduleLoan loan = LongLoan();
    const engine::ExtraPlan plan = LongPlan(static_cast<engine::AfterOneOff>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::MakePlannedSchedule(loan, plan));
}
BENCHMARK(BM_PlannedSchedule)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_WhatIfTable(benchmark::State& state) {
    const engine::ScheduleLoan loan = LongLoan();
    const engine::ExtraPlan plan = LongPlan(static_cast<engine::AfterOneOff>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::WhatIfTable(loan, plan));
}
BENCHMARK(BM_WhatIfTable)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// Both, as the window recalculates them together.
void BM_ScheduleAndWhatIf(benchmark::State& state) {
    const engine::ScheduleLoan loan = LongLoan();
    const engine::ExtraPlan plan = LongPlan(static_cast<engine::AfterOneOff>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::MakePlannedSchedule(loan, plan));
        benchmark::DoNotOptimize(engine::WhatIfTable(loan, plan));
    }
}
BENCHMARK(BM_ScheduleAndWhatIf)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
