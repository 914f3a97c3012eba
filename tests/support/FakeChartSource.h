#pragma once

#include <QString>
#include <functional>

#include "engine/spread.h"
#include "print/ChartSource.h"

// A stand-in for the main window: it keeps a spread the engine calculated.
class FakeChartSource : public ChartSource {
public:
    // Calculates the spread of the mode from loan 100000, rate 8.75, term 360
    // and payment 786.7, with every increment at its start-up choice.
    explicit FakeChartSource(int mode);

    // The spread the chart reads; a test may change it after it is made.
    engine::Spread spread;

    // The regional settings the chart formats with; a test may change them.
    engine::RegionalSettings regional = engine::RegionalSettings::UnitedStates();

    // Called whenever the chart reads the spread; lets a test act mid-preparation.
    std::function<void()> onSpreadRead;
    // How often the chart has read the spread.
    mutable int spreadReads = 0;

    // The text of a cell of the grid as the window shows the spread.
    QString ShownCell(int column, int row) const;

    // ChartSource
    const engine::Spread& LastSpread() const override;
    const engine::RegionalSettings& Regional() const override { return regional; }
};
