// print_demo [MODE]          shows the print preview of the chart of MODE (0 to 3)
// print_demo --pdf FOLDER    writes chart-mode0.pdf to chart-mode3.pdf into FOLDER
// print_demo --setup         shows the printer setup dialog, then the preview of mode 0
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QStringList>
#include <iostream>

#include "FakeChartSource.h"
#include "print/Preview.h"
#include "print/Qrchart.h"

namespace {

int WritePdfs(const QString& folder) {
    TQRPaymentChart chart;
    for (int mode = 0; mode < 4; ++mode) {
        FakeChartSource source(mode);
        if (!chart.Prepare(source)) return 1;
        const QString path = QDir(folder).filePath(QStringLiteral("chart-mode%1.pdf").arg(mode));
        chart.Printer().setOutputFileName(path);
        chart.Print();
        std::cout << path.toStdString() << '\n';
    }
    return 0;
}

int ShowPreview(int mode, bool setupFirst) {
    FakeChartSource source(mode);
    TQRPaymentChart chart;
    TfrmPreview preview;
    chart.SetPreviewHook([&] { preview.ShowChart(chart); });
    if (setupFirst) chart.PrinterSetupCommand(nullptr);
    chart.PrintCommand(source);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--pdf")) {
        return WritePdfs(arguments[2]);
    }
    if (arguments.size() == 2 && arguments[1] == QLatin1String("--setup")) {
        return ShowPreview(0, true);
    }
    return ShowPreview(arguments.size() > 1 ? arguments[1].toInt() : 0, false);
}
