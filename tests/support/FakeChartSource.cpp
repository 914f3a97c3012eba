#include "FakeChartSource.h"

#include <algorithm>

FakeChartSource::FakeChartSource(int mode) {
    engine::SpreadInputs inputs;
    inputs.mode = engine::ModeOfIndex(mode).value();
    spread = engine::Calculate(inputs);
    FGrid = engine::FormatSpread(spread, FRegional);
}

QString FakeChartSource::CellText(int column, int row) const {
    highestRowRead = std::max(highestRowRead, row);
    if (onCellRead) onCellRead(column, row);
    return QString::fromStdString(
        FGrid.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)));
}
