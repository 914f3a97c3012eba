#pragma once

#include <QString>
#include <functional>

#include "engine/spread.h"
#include "print/ChartSource.h"

// A stand-in for the main window: it keeps a spread the engine calculated and
// its grid texts as the window shows them.
class FakeChartSource : public ChartSource {
public:
    // Calculates the spread of the mode from loan 100000, rate 8.75, term 360
    // and payment 786.7, with every increment at its start-up choice.
    explicit FakeChartSource(int mode);

    // The spread the chart reads; a test may change it after the grid is made.
    engine::Spread spread;

    // Called whenever the chart reads a grid cell; lets a test act mid-preparation.
    std::function<void(int column, int row)> onCellRead;
    // Counts the grid rows read, to show the report never reads past the grid.
    mutable int highestRowRead = -1;

    // ChartSource
    const engine::Spread& LastSpread() const override { return spread; }
    const engine::RegionalSettings& Regional() const override { return FRegional; }
    QString CellText(int column, int row) const override;
    int RowCount() const override { return engine::kRows; }

private:
    engine::RegionalSettings FRegional = engine::RegionalSettings::UnitedStates();
    engine::GridTexts FGrid;
};
