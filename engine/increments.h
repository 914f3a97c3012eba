#pragma once

#include "engine/calculators.h"

namespace engine {

// One item of an increment group: the step it adds per row or column and the
// text that names it on the printed chart.
struct Increment {
    double step;           // 0 when the index is outside the table
    const char* stepText;  // nullptr when the index is outside the table
};

Increment LoanIncrement(int itemIndex);
Increment RateIncrement(int itemIndex);
Increment PaymentIncrement(int itemIndex);
// The item of an increment group: Loan, Interest or Payments.
Increment IncrementOf(Group group, int itemIndex);

}  // namespace engine
