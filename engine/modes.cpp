/*
 * Tells which fields a calculation mode works with, and gives access to the input value behind a
 * field. The mode table is read by the numeric value of Mode, so its rows must stay in the order
 * of the enumerators. Both InputValue overloads share one template that yields a reference, so the
 * non-const one lets a caller write the input in place.
 */
#include "engine/modes.h"

#include <cstddef>
#include <stdexcept>

namespace engine {
namespace {

// In the order of Mode.
constexpr std::array<ModeDescription, kModes.size()> kDescriptions = {{
    {Edit::Payment, {Edit::Loan, Group::Loan}, {Edit::Interest, Group::Interest}, Edit::Term},
    {Edit::Loan, {Edit::Payment, Group::Payments}, {Edit::Interest, Group::Interest}, Edit::Term},
    {Edit::Interest, {Edit::Loan, Group::Loan}, {Edit::Payment, Group::Payments}, Edit::Term},
    {Edit::Term, {Edit::Loan, Group::Loan}, {Edit::Payment, Group::Payments}, Edit::Interest},
}};

// The member of an InputValues, const or not, that holds a field's value.
template <typename Values>
auto& ValueOf(Values& values, Edit edit) {
    switch (edit) {
        case Edit::Loan:
            return values.loan;
        case Edit::Interest:
            return values.rate;
        case Edit::Term:
            return values.months;
        case Edit::Payment:
            return values.payment;
        default:
            throw std::invalid_argument("a total is no input");
    }
}

}  // namespace

const ModeDescription& Describe(Mode mode) {
    return kDescriptions[static_cast<std::size_t>(mode)];
}

std::optional<Mode> ModeOfIndex(int index) {
    // Checked before the cast: -1 would turn into a huge unsigned index.
    if (index < 0 || index >= static_cast<int>(kModes.size())) return std::nullopt;
    return kModes[static_cast<std::size_t>(index)];
}

double InputValue(const InputValues& values, Edit edit) {
    return ValueOf(values, edit);
}

double& InputValue(InputValues& values, Edit edit) {
    return ValueOf(values, edit);
}

}  // namespace engine
