#pragma once

// Loan offers side by side: what each costs once its points and fees count,
// as an annual percentage rate, as an effective annual rate, and as the cost
// of keeping it a given number of months before repaying or refinancing it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/schedule.h"

namespace engine {

// One lender's offer, as typed.
struct Offer {
    std::string name;
    double loan = 0;
    double annualRatePercent = 0;
    int32_t months = 0;
    double pointsPercent = 0;  // of the loan, paid at closing
    double closingFees = 0;    // paid at closing
    double financedFees = 0;   // added to the loan
};

inline constexpr std::size_t kMinOffers = 2;
inline constexpr std::size_t kMaxOffers = 4;
inline constexpr int32_t kMaxOfferMonths = 999;
inline constexpr double kMaxOfferRatePercent = 100;
// The longest horizon: the longest schedule.
inline constexpr int32_t kMaxHorizonMonths = kMaxScheduleMonths;

// The input an OfferError is about.
enum class OfferField {
    Count,  // the number of offers
    Horizon,
    Loan,
    Rate,
    Months,
    Points,
    ClosingFees,
    FinancedFees,
    AmountFinanced,  // the loan less the points and closing fees
};

// Why an offer, or a comparison, cannot be worked out.
enum class OfferProblem {
    OfferCount,    // not two to four offers
    HorizonRange,  // outside 0 to kMaxHorizonMonths
    NoLoan,        // not above 0.00
    LoanTooLarge,  // ten trillion or more
    RateRange,     // outside 0 to 100 %
    TermRange,     // outside 1 to 999 months
    PointsRange,   // outside 0 to below 100 %
    NegativeClosingFees,
    ClosingFeesTooLarge,
    NegativeFinancedFees,
    FinancedLoanTooLarge,    // the loan with the financed fees
    NoAmountFinanced,        // the points and closing fees take the whole loan
    LoanTooSmallForPayment,  // at 0 %: no payment of at least 0.01 over the term
    PaymentNotAboveInterest,
    NotRepaid,  // the schedule refused it; notRepaid() says why
};

// An offer, or a comparison, that cannot be worked out: problem() says why
// (export/ words it for the user), field() which input to correct; what() is a
// fixed text for developers.
class OfferError : public std::invalid_argument {
public:
    OfferError(OfferField field, std::optional<std::size_t> offer, OfferProblem problem,
               NotRepaidReason notRepaid = NotRepaidReason::PaymentTooSmall);
    OfferField field() const { return FField; }
    // The offer's index in the comparison; none for the count and the horizon.
    std::optional<std::size_t> offer() const { return FOffer; }
    OfferProblem problem() const { return FProblem; }
    // Why the schedule refused the offer, for OfferProblem::NotRepaid.
    NotRepaidReason notRepaid() const { return FNotRepaid; }

private:
    OfferField FField;
    std::optional<std::size_t> FOffer;
    OfferProblem FProblem;
    NotRepaidReason FNotRepaid;
};

// What one offer comes to. Money in cents.
struct OfferResult {
    Schedule schedule;  // of the loan plus the financed fees
    Cents loan = 0;
    Cents points = 0;
    Cents closingFees = 0;
    Cents financedFees = 0;
    Cents atClosing = 0;       // points + closing fees
    Cents amountFinanced = 0;  // loan - points - closing fees
    Cents payment = 0;         // the regular monthly payment
    Cents totalPaid = 0;       // every payment of the schedule
    Cents totalInterest = 0;   // the schedule's interest
    double aprPercent = 0;
    double effectiveRatePercent = 0;
    // costByMonth[m]: the cost of the offer when it is repaid after m months,
    // from month 0 (repaid at once) to the comparison's last month: the cash at
    // closing, the payments of those months and the balance then owed, less
    // the loan.
    std::vector<Cents> costByMonth;
};

// A run of months in which the same offers cost least.
struct CheapestRun {
    int32_t firstMonth = 0;
    int32_t lastMonth = 0;
    std::vector<std::size_t> offers;  // those of equal lowest cost, in their order
};

struct OfferComparison {
    int32_t horizonMonths = 0;
    // Months 0 to this in every offer's costByMonth: the horizon or the longest
    // term, whichever is longer.
    int32_t lastMonth = 0;
    std::vector<OfferResult> offers;
    // Per offer, the first month from which its cost stays not above the
    // first offer's up to the shorter of the two terms; none for never. The
    // first offer's own is month 1.
    std::vector<std::optional<int32_t>> breakEven;
    // The offer whose cost over the horizon is lowest; the first of equals.
    std::size_t cheapest = 0;
    // Which offers cost least, month by month from month 1 to the horizon
    // (month 0 alone for a horizon of 0), a run for each change of the lead.
    std::vector<CheapestRun> cheapestRuns;

    // The lowest cost of any offer when repaid after `month` months.
    Cents LowestCost(int32_t month) const;

    Cents CostOverHorizon(std::size_t offer) const {
        return offers[offer].costByMonth[static_cast<std::size_t>(horizonMonths)];
    }
    // Whether no offer costs less over the horizon; equal offers are all the cheapest.
    bool IsCheapest(std::size_t offer) const {
        return CostOverHorizon(offer) == CostOverHorizon(cheapest);
    }
};

// The longest term of the offers: the horizon a comparison starts with.
int32_t LongestTerm(const std::vector<Offer>& offers);

// Works out every offer and compares them over the horizon. OfferError for
// fewer than two offers or more than four, a horizon outside 0 to
// kMaxHorizonMonths, and for any offer that Evaluate refuses.
OfferComparison CompareOffers(const std::vector<Offer>& offers, int32_t horizonMonths);

// One offer, its costs to month `lastMonth`. OfferError, naming offer `index`,
// for a loan not above 0 or of ten trillion or more, a rate outside 0 to 100 %,
// a term outside 1 to 999 months, points outside 0 to below 100 %, a negative
// or too large fee, no amount financed, and a rate and term whose payment in
// cents does not exceed the first month's interest.
OfferResult EvaluateOffer(const Offer& offer, std::size_t index, int32_t lastMonth);

// The monthly rate i at which the present value of `payments`, one a month
// with the first a month from now, equals `amountFinanced` (the actuarial
// method). The payments are not negative and add up to at least the amount
// financed, which is above 0; otherwise std::invalid_argument.
long double ActuarialMonthlyRate(Cents amountFinanced, const std::vector<Cents>& payments);

// The effective annual rate of a monthly rate, in percent: (1 + i)^12 - 1.
double EffectiveAnnualPercent(long double monthlyRate);

}  // namespace engine
