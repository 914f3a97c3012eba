#include "FakeChartSource.h"

#include <algorithm>
#include <optional>

FakeChartSource::FakeChartSource(int mode) : FMode(mode) {
    FState.FCalcMode = mode;
    FEdits = {{engine::Edit::Loan, 100000}, {engine::Edit::Interest, 8.75},
              {engine::Edit::Term, 360},    {engine::Edit::Payment, 786.7},
              {engine::Edit::TotalPaid, 0}, {engine::Edit::InterestPaid, 0}};
    // The main window's mode switch leaves the corner; mode 0 writes its own.
    if (const std::optional<engine::Mode> known = engine::ModeOfIndex(mode))
        FGrid[0][0] = engine::Describe(*known).corner;
    Calculate();
}

void FakeChartSource::Calculate() {
    engine::RunCalculator(*this, FState);
}

int FakeChartSource::ItemIndex(engine::Group group) const {
    return group == engine::Group::Calculate ? FMode : 3;
}

void FakeChartSource::SetCellText(int column, int row, const std::string& text) {
    FGrid.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = text;
}

QString FakeChartSource::CellText(int column, int row) const {
    highestRowRead = std::max(highestRowRead, row);
    if (onCellRead) onCellRead(column, row);
    return QString::fromStdString(
        FGrid.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)));
}
