// A recalculation as the user starts it: the loan field loses the focus, the
// spread is calculated and the grid repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFocusEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "FindChild.h"
#include "ui/Main.h"
#include "ui/TarnquistApplication.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpreadGrid.h"

namespace {

enum class Part { Both, Calculation, Repaint };

void Measure(benchmark::State& state, int mode, Part part) {
    QTemporaryDir folder;
    TfrmMain window(folder.path() + QLatin1Char('/'), engine::RegionalSettings::UnitedStates());
    window.show();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window);
    auto* loan = Find<CurrencyEdit>(window, "edtLoan");
    auto* grid = Find<SpreadGrid>(window, "grdLS");
    if (mode != 0) {
        QTest::mouseClick(Find<RadioGroup>(window, "rgCalculate")->Button(mode), Qt::LeftButton);
    }
    for (auto _ : state) {
        if (part != Part::Repaint) {
            // Entering the field is the user's earlier step, not part of the measure.
            state.PauseTiming();
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(loan, &in);
            state.ResumeTiming();
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(loan, &out);
        }
        if (part != Part::Calculation) grid->viewport()->repaint();
    }
    benchmark::DoNotOptimize(grid->Cell(4, 6));
}

void LeaveFieldAndRepaint(benchmark::State& state, int mode) {
    Measure(state, mode, Part::Both);
}
// The two halves, to see where the time goes.
void CalculationOnly(benchmark::State& state) {
    Measure(state, 0, Part::Calculation);
}
void RepaintOnly(benchmark::State& state) {
    Measure(state, 0, Part::Repaint);
}

}  // namespace

BENCHMARK_CAPTURE(LeaveFieldAndRepaint, payments, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LeaveFieldAndRepaint, loans, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LeaveFieldAndRepaint, rates, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LeaveFieldAndRepaint, terms, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(CalculationOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintOnly)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TarnquistApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
