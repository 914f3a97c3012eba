#pragma once

#include <QString>

#include "engine/spread.h"

// What the payment chart reads from the main window when it is prepared.
class ChartSource {
public:
    virtual ~ChartSource() = default;
    // The window's radio groups and fields, read as a calculation reads them.
    virtual const engine::SpreadReader& Fields() const = 0;
    virtual const engine::CalculatorState& State() const = 0;
    virtual QString CellText(int column, int row) const = 0;
    virtual int RowCount() const = 0;
};
