#include "FakeChartSource.h"

#include "export/SpreadTexts.h"

FakeChartSource::FakeChartSource(int mode) {
    engine::SpreadInputs inputs;
    inputs.mode = engine::ModeOfIndex(mode).value();
    spread = engine::Calculate(inputs);
}

QString FakeChartSource::ShownCell(int column, int row) const {
    return QString::fromStdString(exporting::ShownCell(spread, {column, row}, regional));
}

const engine::Spread& FakeChartSource::LastSpread() const {
    ++spreadReads;
    if (onSpreadRead) onSpreadRead();
    return spread;
}
