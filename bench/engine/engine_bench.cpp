// Time of one full spread per mode, texts included, beside the bare cost of
// the extended-precision logarithm and exponential every formula is built on.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/spread.h"

namespace {

using engine::Edit;
using engine::Group;

// A form that serves fixed inputs and drops everything written to it.
class DroppingForm : public engine::SpreadForm {
public:
    DroppingForm(int mode, long double loan, long double rate, long double term,
                 long double payment, int loanIndex, int paymentIndex)
        : mode_(mode),
          values_{loan, rate, term, payment},
          loanIndex_(loanIndex),
          paymentIndex_(paymentIndex) {}

    int ItemIndex(Group group) const override {
        switch (group) {
            case Group::Calculate:
                return mode_;
            case Group::Loan:
                return loanIndex_;
            case Group::Payments:
                return paymentIndex_;
            default:
                return 3;
        }
    }
    long double Value(Edit edit) const override { return values_[static_cast<int>(edit)]; }
    void SetValue(Edit, long double value) override { benchmark::DoNotOptimize(value); }
    void SetCellText(int, int, const std::string& text) override {
        benchmark::DoNotOptimize(text.data());
    }
    void HighlightCentre() override {}
    void AllowPrinting() override {}
    const engine::RegionalSettings& Regional() const override { return regional_; }

private:
    int mode_;
    long double values_[4];  // loan, rate, term, payment: the order of Edit
    int loanIndex_;
    int paymentIndex_;
    engine::RegionalSettings regional_;
};

void RunSpread(benchmark::State& state, DroppingForm form) {
    engine::CalculatorState calculator;
    calculator.FCalcMode = form.ItemIndex(Group::Calculate);
    for (auto _ : state) engine::RunCalculator(form, calculator);
}

// The defaults: loan 100000, 8.75 %, 360 months, payment 786.7, index 3 steps.
void BM_Spread(benchmark::State& state) {
    RunSpread(state,
              DroppingForm(static_cast<int>(state.range(0)), 100000, 8.75, 360, 786.7, 3, 3));
}
BENCHMARK(BM_Spread)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Twelve payments on 10000 at rates around zero, in the smallest steps:
// short terms at low rates.
void BM_SlowRateSpread(benchmark::State& state) {
    RunSpread(state, DroppingForm(2, 10000, 8.75, 12, 835, 0, 0));
}
BENCHMARK(BM_SlowRateSpread)->Unit(benchmark::kMicrosecond);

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
