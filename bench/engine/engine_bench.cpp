// Time of one full spread per mode, texts included and without them, beside
// the bare cost of the extended-precision logarithm and exponential every
// formula is built on.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/spread.h"

namespace {

engine::SpreadInputs Inputs(engine::Mode mode, double loan, double rate, double months,
                            double payment, int stepIndex) {
    return {.mode = mode,
            .values = {loan, rate, months, payment},
            .rowStep = stepIndex,
            .columnStep = stepIndex};
}

// The values and the texts of a whole grid, as a window shows them.
void RunSpread(benchmark::State& state, const engine::SpreadInputs& inputs) {
    const engine::RegionalSettings regional;
    for (auto _ : state) {
        const engine::GridTexts texts = engine::FormatSpread(engine::Calculate(inputs), regional);
        benchmark::DoNotOptimize(texts.data());
    }
}

// The defaults: loan 100000, 8.75 %, 360 months, payment 786.7, index 3 steps.
void BM_Spread(benchmark::State& state) {
    RunSpread(state, Inputs(engine::kModes[state.range(0)], 100000, 8.75, 360, 786.7, 3));
}
BENCHMARK(BM_Spread)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Twelve payments on 10000 at rates around zero, in the smallest steps:
// short terms at low rates.
void BM_SlowRateSpread(benchmark::State& state) {
    RunSpread(state, Inputs(engine::Mode::Rate, 10000, 8.75, 12, 835, 0));
}
BENCHMARK(BM_SlowRateSpread)->Unit(benchmark::kMicrosecond);

// The values alone, without their texts.
void BM_SpreadValues(benchmark::State& state) {
    const engine::SpreadInputs inputs =
        Inputs(engine::kModes[state.range(0)], 100000, 8.75, 360, 786.7, 3);
    for (auto _ : state) {
        const engine::Spread spread = engine::Calculate(inputs);
        benchmark::DoNotOptimize(spread.body.data());
    }
}
BENCHMARK(BM_SpreadValues)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// One extended-precision logarithm and exponential, as each formula makes them.
void BM_LogExp(benchmark::State& state) {
    long double x = 1.0072916666666667L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        long double y = std::exp(-360 * std::log(x));
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(BM_LogExp);

// One evaluation of each formula, the share of a spread that is not text.
void BM_MonthlyPayment(benchmark::State& state) {
    double principal = 100000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(principal);
        benchmark::DoNotOptimize(engine::MonthlyPayment(360, principal, 0.0072916666666666667));
    }
}
BENCHMARK(BM_MonthlyPayment);

void BM_LoanAmount(benchmark::State& state) {
    double payment = 786.7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(payment);
        benchmark::DoNotOptimize(engine::LoanAmount(360, 8.75, payment));
    }
}
BENCHMARK(BM_LoanAmount);

void BM_TermMonths(benchmark::State& state) {
    double payment = 786.7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(payment);
        benchmark::DoNotOptimize(engine::TermMonths(100000, payment, 8.75));
    }
}
BENCHMARK(BM_TermMonths);

void BM_CurrencyText(benchmark::State& state) {
    const engine::RegionalSettings rs;
    double value = 786.7004056133717;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(engine::CurrencyText(value, 2, 10, rs));
    }
}
BENCHMARK(BM_CurrencyText);

}  // namespace
