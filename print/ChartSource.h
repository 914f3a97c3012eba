#pragma once

#include <QString>

#include "engine/spread.h"

// What the payment chart reads from the main window when it is prepared.
class ChartSource {
public:
    virtual ~ChartSource() = default;
    // Selected item of the Calculate group: 0 payments, 1 loans, 2 rates, 3 terms.
    virtual int CalculateIndex() const = 0;
    virtual long double EditValue(engine::Edit edit) const = 0;
    virtual const engine::CalculatorState& State() const = 0;
    virtual QString CellText(int column, int row) const = 0;
    virtual int RowCount() const = 0;
    virtual const engine::RegionalSettings& Regional() const = 0;
};
