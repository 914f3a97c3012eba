#pragma once

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/spread.h"
#include "print/ChartSource.h"

// A stand-in for the main window: the engine calculates into it exactly as it
// does into the real window, so the chart reads real grid and field texts.
class FakeChartSource : public ChartSource, public engine::SpreadForm {
public:
    // Calculates the spread of the mode from loan 100000, rate 8.75, term 360
    // and payment 786.7, with every increment at its start-up choice.
    explicit FakeChartSource(int mode);

    void Calculate();
    void SetEdit(engine::Edit edit, long double value) { FEdits[edit] = value; }

    // Called whenever the chart reads a grid cell; lets a test act mid-preparation.
    std::function<void(int column, int row)> onCellRead;
    // Counts the grid rows read, to show the report never reads past the grid.
    mutable int highestRowRead = -1;

    // ChartSource
    const engine::SpreadReader& Fields() const override { return *this; }
    const engine::CalculatorState& State() const override { return FState; }
    QString CellText(int column, int row) const override;
    int RowCount() const override { return engine::kRows; }

    // engine::SpreadForm
    int ItemIndex(engine::Group group) const override;
    long double Value(engine::Edit edit) const override { return FEdits.at(edit); }
    const engine::RegionalSettings& Regional() const override { return FRegional; }
    void SetValue(engine::Edit edit, long double value) override { FEdits[edit] = value; }
    void SetCellText(int column, int row, const std::string& text) override;
    void HighlightCentre() override {}
    void AllowPrinting() override {}

private:
    int FMode;
    engine::CalculatorState FState;
    engine::RegionalSettings FRegional = engine::RegionalSettings::UnitedStates();
    std::map<engine::Edit, long double> FEdits;
    std::array<std::array<std::string, engine::kColumns>, engine::kRows> FGrid;
};
