#pragma once

// The items of the three increment groups named as a script names them: the
// loan and payment steps as plain numbers ("2500", "75"), the rate steps as the
// fractions of a percentage point the window offers ("1/8", "1") or as decimals
// ("0.125"). The printed chart names the step it was calculated with the same way.

#include <string>
#include <string_view>

#include "engine/spread.h"

namespace exporting {

// The item index of `group` (Loan, Interest or Payments) whose step `text` names, or -1.
int StepIndex(engine::Group group, std::string_view text);
// The name of an item, the first form StepIndex reads ("1000", "1/2"); empty
// for an index outside the group.
std::string StepName(engine::Group group, int index);
// The names of all the group's items, comma-separated, for messages.
std::string StepNames(engine::Group group);

}  // namespace exporting
