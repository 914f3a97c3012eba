#include "engine/increments.h"

#include <array>
#include <span>

namespace engine {
namespace {

constexpr std::array<Increment, 9> kLoan{{{100, "$100"},
                                          {250, "$250"},
                                          {500, "$500"},
                                          {1000, "$1000"},
                                          {2000, "$2000"},
                                          {2500, "$2500"},
                                          {3000, "$3000"},
                                          {4000, "$4000"},
                                          {5000, "$5000"}}};
constexpr std::array<Increment, 8> kRate{{{0.125, "1/8%"},
                                          {0.25, "1/4%"},
                                          {0.375, "3/8%"},
                                          {0.5, "1/2%"},
                                          {0.625, "5/8%"},
                                          {0.75, "3/4%"},
                                          {0.875, "7/8%"},
                                          {1.0, "1%"}}};
constexpr std::array<Increment, 9> kPayment{{{10, "$10"},
                                             {25, "$25"},
                                             {50, "$50"},
                                             {75, "$75"},
                                             {100, "$100"},
                                             {125, "$125"},
                                             {150, "$150"},
                                             {175, "$175"},
                                             {200, "$200"}}};

Increment Pick(std::span<const Increment> table, int itemIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(table.size())) return {0, nullptr};
    return table[itemIndex];
}

}  // namespace

Increment LoanIncrement(int itemIndex) {
    return Pick(kLoan, itemIndex);
}
Increment RateIncrement(int itemIndex) {
    return Pick(kRate, itemIndex);
}
Increment PaymentIncrement(int itemIndex) {
    return Pick(kPayment, itemIndex);
}

Increment IncrementOf(Group group, int itemIndex) {
    switch (group) {
        case Group::Loan:
            return LoanIncrement(itemIndex);
        case Group::Interest:
            return RateIncrement(itemIndex);
        default:
            return PaymentIncrement(itemIndex);
    }
}

}  // namespace engine
