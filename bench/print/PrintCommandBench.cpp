#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "FakeChartSource.h"
#include "print/PageView.h"
#include "print/Preview.h"
#include "print/Qrchart.h"

namespace {

// One print command: the chart is prepared under its progress window, the
// preview opens, and the clock stops when the page has been painted in it.
void PrintCommandToPreviewOnScreen(benchmark::State& state) {
    FakeChartSource source(static_cast<int>(state.range(0)));
    TQRPaymentChart chart;
    TfrmPreview preview;
    QElapsedTimer clock;
    qint64 paintedAfter = -1;
    QObject::connect(preview.QRPreview1, &PageView::PagePainted, &preview, [&] {
        if (paintedAfter >= 0) return;
        paintedAfter = clock.nsecsElapsed();
        QTimer::singleShot(0, &preview, &TfrmPreview::close);
    });
    chart.SetPreviewHook([&] { preview.ShowChart(chart); });

    for (auto _ : state) {
        paintedAfter = -1;
        clock.start();
        chart.PrintCommand(source);
        if (paintedAfter < 0) {
            state.SkipWithError("the preview closed before its page was painted");
            break;
        }
        state.SetIterationTime(static_cast<double>(paintedAfter) / 1e9);
    }
}

}  // namespace

BENCHMARK(PrintCommandToPreviewOnScreen)
    ->Arg(0)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
