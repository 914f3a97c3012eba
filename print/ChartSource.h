#pragma once

#include "engine/spread.h"

// What the payment chart reads from the main window when it is prepared.
class ChartSource {
public:
    virtual ~ChartSource() = default;
    // The spread the window shows: its mode, inputs, steps and summary.
    virtual const engine::Spread& LastSpread() const = 0;
    // The settings the window writes its numbers with.
    virtual const engine::RegionalSettings& Regional() const = 0;
};
