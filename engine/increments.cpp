#include "engine/increments.h"

#include <array>
#include <span>

namespace engine {
namespace {

constexpr std::array<double, 9> kLoan{100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000};
// Eighths of a percentage point.
constexpr std::array<double, 8> kRate{0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0};
constexpr std::array<double, 9> kPayment{10, 25, 50, 75, 100, 125, 150, 175, 200};

std::span<const double> TableOf(Group group) {
    switch (group) {
        case Group::Loan:
            return kLoan;
        case Group::Interest:
            return kRate;
        case Group::Payments:
            return kPayment;
        case Group::Calculate:
            break;
    }
    return {};
}

}  // namespace

double IncrementStep(Group group, int itemIndex) {
    const std::span<const double> table = TableOf(group);
    if (itemIndex < 0 || itemIndex >= static_cast<int>(table.size())) return 0;
    return table[static_cast<std::size_t>(itemIndex)];
}

int IncrementCount(Group group) {
    return static_cast<int>(TableOf(group).size());
}

}  // namespace engine
