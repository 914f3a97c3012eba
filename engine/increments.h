#pragma once

#include "engine/calculators.h"

namespace engine {

// The step an item of an increment group (Loan, Interest or Payments) adds per
// row or column: a currency amount, or percentage points for the rates. An index
// outside the group's table steps by 0. The layers that show a step name it.
double IncrementStep(Group group, int itemIndex);
// How many items the group has; its indexes run from 0 to one less.
int IncrementCount(Group group);

}  // namespace engine
