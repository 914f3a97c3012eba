#include "engine/calculators.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "engine/calculate.h"
#include "engine/errors.h"

namespace engine {

int32_t ReadTerm(const SpreadReader& form) {
    const long double value = form.Value(Edit::Term);
    const double months = std::fabs(value) <= DBL_MAX ? static_cast<double>(value) : NAN;
    if (const std::optional<int32_t> whole = WholeMonths(months)) return *whole;
    throw ConversionError(NotWholeMonthsMessage(months, form.Regional()));
}

}  // namespace engine
