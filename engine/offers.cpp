/*
 * Compares loan offers by what each has cost after each month, in whole cents. CompareOffers
 * checks the counts, then has EvaluateOffer validate each offer, round its amounts, build its
 * schedule, solve its annual rate from the schedule's payments and tabulate its cost by month. The
 * tables all run to the same last month, so they can be compared index by index. Break-even
 * months, the cheapest offer and the runs of cheapest offers are read from them afterwards.
 * Refused offers surface as an OfferError that names the field and the offer's index.
 */
#include "engine/offers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

void Require(bool condition, OfferField field, std::size_t index, OfferProblem problem) {
    if (!condition) throw OfferError(field, index, problem);
}

// The first failing check decides the error, so the order matters: an infinite or NaN loan reports
// NoLoan, not LoanTooLarge.
void CheckAmounts(const Offer& offer, std::size_t index) {
    Require(std::isfinite(offer.loan) && offer.loan > 0, OfferField::Loan, index,
            OfferProblem::NoLoan);
    Require(offer.loan < kLargestAmount, OfferField::Loan, index, OfferProblem::LoanTooLarge);
    Require(std::isfinite(offer.annualRatePercent) && offer.annualRatePercent >= 0 &&
                offer.annualRatePercent <= kMaxOfferRatePercent,
            OfferField::Rate, index, OfferProblem::RateRange);
    Require(offer.months >= 1 && offer.months <= kMaxOfferMonths, OfferField::Months, index,
            OfferProblem::TermRange);
    Require(
        std::isfinite(offer.pointsPercent) && offer.pointsPercent >= 0 && offer.pointsPercent < 100,
        OfferField::Points, index, OfferProblem::PointsRange);
    Require(std::isfinite(offer.closingFees) && offer.closingFees >= 0, OfferField::ClosingFees,
            index, OfferProblem::NegativeClosingFees);
    Require(offer.closingFees < kLargestAmount, OfferField::ClosingFees, index,
            OfferProblem::ClosingFeesTooLarge);
    Require(std::isfinite(offer.financedFees) && offer.financedFees >= 0, OfferField::FinancedFees,
            index, OfferProblem::NegativeFinancedFees);
    // The limit applies to loan and financed fees together. The loan has already passed its own
    // limit, so the difference here is above zero.
    Require(offer.financedFees < kLargestAmount - offer.loan, OfferField::FinancedFees, index,
            OfferProblem::FinancedLoanTooLarge);
}

// An amount in cents, rounded as its currency text rounds it, like the
// schedule's loan.
Cents ToCents(long double amount) {
    return RoundedLoan({.loan = static_cast<double>(amount)}).loan;
}

// The schedule of the loan with the financed fees added, its payment worked
// out as the payment grid works it out and rounded to the cent.
Schedule FinancedSchedule(const Offer& offer, Cents principal, std::size_t index) {
    const double principalAmount = static_cast<double>(principal) / 100;
    ScheduleLoan loan =
        RoundedLoan(PaymentLoan(principalAmount, offer.annualRatePercent, offer.months));
    // Sets the cents directly, so the schedule's principal does not depend on the trip through a
    // double and back.
    loan.loan = principal;
    // Over a long term at a high rate the payment is the first month's
    // interest to the cent; at 0 % a loan of a few cents over a long term has
    // no payment. Either way the last payment alone would repay the loan.
    const bool noRate = offer.annualRatePercent == 0;
    Require(loan.payment > MonthlyInterest(principal, offer.annualRatePercent),
            noRate ? OfferField::Loan : OfferField::Rate, index,
            noRate ? OfferProblem::LoanTooSmallForPayment : OfferProblem::PaymentNotAboveInterest);
    // Translated so that the caller learns which offer failed; the schedule's own reason travels
    // along.
    try {
        return MakeSchedule(loan);
    } catch (const NotRepaidError& error) {
        throw OfferError(OfferField::Loan, index, OfferProblem::NotRepaid, error.reason());
    }
}

// Entry m is the cost of ending the loan after m months: cash at closing, payments made and
// balance still owed, less the loan received. The schedule's loan includes the financed fees, so
// they count from month 0. With a loan of 1000.00, 20.00 at closing and 10.00 financed, entry 0 is
// 20 + 0 + 1010 - 1000 = 30.00.
std::vector<Cents> CostByMonth(const OfferResult& result, int32_t lastMonth) {
    std::vector<Cents> costs;
    costs.reserve(static_cast<std::size_t>(lastMonth) + 1);
    const std::vector<ScheduleRow>& rows = result.schedule.rows;
    Cents paid = 0;
    Cents owed = result.schedule.loan.loan;
    for (int32_t month = 0; month <= lastMonth; ++month) {
        // Row 0 holds month 1. Past the last row, paid and owed keep their final values, so a
        // shorter loan's cost stays level up to lastMonth.
        if (month >= 1 && static_cast<std::size_t>(month) <= rows.size()) {
            const ScheduleRow& row = rows[static_cast<std::size_t>(month) - 1];
            paid += row.payment;
            owed = row.balance;
        }
        costs.push_back(result.atClosing + paid + owed - result.loan);
    }
    return costs;
}

// The present value of the payments at monthly rate i, and its derivative by i.
struct PresentValue {
    long double value = 0;
    long double slope = 0;
};

// Payment k, counted from 1, is worth payment / (1 + rate)^k. Its derivative is -k times that
// term, times one more discount, which is applied once to the whole weighted sum. Two payments of
// 100 at rate 0.25 have discount 0.8 and terms 80 and 64: value 144, slope -(80 + 128) x 0.8 =
// -166.4.
PresentValue PresentValueAt(const std::vector<Cents>& payments, long double rate) {
    const long double discount = 1 / (1 + rate);
    long double factor = 1;
    long double value = 0;
    long double weighted = 0;  // sum of k x payment k x discount^k
    long double month = 0;
    for (const Cents payment : payments) {
        factor *= discount;
        month += 1;
        const long double term = static_cast<long double>(payment) * factor;
        value += term;
        weighted += month * term;
    }
    return {value, -weighted * discount};
}

// The first month from which `offer`'s cost is not above `reference`'s in
// every month up to `lastMonth`.
std::optional<int32_t> BreakEven(const std::vector<Cents>& offer,
                                 const std::vector<Cents>& reference, int32_t lastMonth) {
    std::optional<int32_t> from;
    // Walking back from the end means that an early lead which is lost again does not count. If
    // the cost differences for months 1 to 5 are -1, 2, 0, -3, -4, months 5, 4 and 3 pass and
    // month 2 stops the loop, giving 3. An offer that is dearer in lastMonth itself gets no month.
    for (int32_t month = lastMonth; month >= 1; --month) {
        const auto m = static_cast<std::size_t>(month);
        if (offer[m] > reference[m]) break;
        from = month;
    }
    return from;
}

// The offers whose cost after `month` months is the lowest.
std::vector<std::size_t> CheapestIn(const OfferComparison& comparison, int32_t month) {
    const Cents lowest = comparison.LowestCost(month);
    std::vector<std::size_t> cheapest;
    for (std::size_t index = 0; index < comparison.offers.size(); ++index)
        if (comparison.offers[index].costByMonth[static_cast<std::size_t>(month)] == lowest)
            cheapest.push_back(index);
    return cheapest;
}

// Joins neighbouring months with the same cheapest offers into one run. CheapestIn lists indices
// in ascending order, so comparing the vectors compares the sets, and a month with a tie starts a
// run of its own.
std::vector<CheapestRun> CheapestRuns(const OfferComparison& comparison) {
    std::vector<CheapestRun> runs;
    // Starts at month 1, or at month 0 when the horizon is 0, so that there is still one run.
    for (int32_t month = std::min(1, comparison.horizonMonths); month <= comparison.horizonMonths;
         ++month) {
        std::vector<std::size_t> cheapest = CheapestIn(comparison, month);
        if (!runs.empty() && runs.back().offers == cheapest)
            runs.back().lastMonth = month;
        else
            runs.push_back({month, month, std::move(cheapest)});
    }
    return runs;
}

}  // namespace

// Needs at least one offer, and a month that lies within the cost tables.
Cents OfferComparison::LowestCost(int32_t month) const {
    Cents lowest = offers.front().costByMonth[static_cast<std::size_t>(month)];
    for (const OfferResult& offer : offers)
        lowest = std::min(lowest, offer.costByMonth[static_cast<std::size_t>(month)]);
    return lowest;
}

OfferError::OfferError(OfferField field, std::optional<std::size_t> offer, OfferProblem problem,
                       NotRepaidReason notRepaid)
    : std::invalid_argument("the offers cannot be compared"),
      FField(field),
      FOffer(offer),
      FProblem(problem),
      FNotRepaid(notRepaid) {}

// Finds the monthly rate at which the payments' present value equals the amount financed. At rate
// 0 the present value is the plain total, so a smaller total has no rate from 0 upwards and an
// equal one gives exactly 0. Beyond these checks the root is positive.
long double ActuarialMonthlyRate(Cents amountFinanced, const std::vector<Cents>& payments) {
    if (amountFinanced <= 0 ||
        std::any_of(payments.begin(), payments.end(), [](Cents payment) { return payment < 0; })) {
        throw std::invalid_argument(
            "An annual percentage rate needs an amount financed above "
            "0.00 and no negative payment.");
    }
    // The start value sets the type of the sum: a plain 0 would add up in int.
    const Cents total = std::accumulate(payments.begin(), payments.end(), Cents{0});
    if (total < amountFinanced) {
        throw std::invalid_argument("The payments do not repay the amount financed.");
    }
    if (total == amountFinanced) return 0;
    const auto excess = [&](long double rate) {
        return PresentValueAt(payments, rate).value - static_cast<long double>(amountFinanced);
    };
    // The present value falls as the rate rises: bracket the root between a
    // rate where it is above the amount financed and one where it is not.
    long double low = 0;
    long double high = 1;
    // The total exceeds the amount financed, so 0 is a valid left end, and the present value sinks
    // towards 0 as the rate grows, so the doubling ends. A single payment of 600 against 100 is
    // worth 300 at rate 1, 200 at 2, 120 at 4 and about 67 at 8, leaving the bracket 4 to 8 around
    // the root 5.
    while (excess(high) > 0) {
        low = high;
        high *= 2;
    }
    // Newton's method, which stays quick near the root, kept inside the bracket:
    // a step that would leave it, or a bracket that did not halve, bisects instead.
    long double rate = low;
    long double width = high - low;
    for (int step = 0; step < 400; ++step) {
        const PresentValue pv = PresentValueAt(payments, rate);
        const long double gap = pv.value - static_cast<long double>(amountFinanced);
        if (gap == 0) return rate;
        (gap > 0 ? low : high) = rate;
        // Relative to high, because monthly rates are small. Should rounding keep the bracket
        // wider than this, the step limit ends the loop.
        if (high - low <= 1e-17L * high) break;
        // The present value is convex in the rate, so a step from the left of the root does not
        // pass it, apart from rounding. The slope is negative because at least one payment is
        // above zero.
        const long double newton = rate - gap / pv.slope;
        // Must be worked out before width is updated, as it compares with the previous bracket.
        // The first step starts at low and cannot narrow the bracket, hence the exception for step
        // 0 below.
        const bool halved = high - low <= width / 2;
        width = high - low;
        rate = newton > low && newton < high && (halved || step == 0) ? newton : low + width / 2;
    }
    return low + (high - low) / 2;
}

// Compounds twelve months, ((1 + i)^12 - 1) x 100, through log1p and expm1 so that small rates
// keep their digits. A monthly 0.01 gives about 12.68, against 12 for the simple multiple.
double EffectiveAnnualPercent(long double monthlyRate) {
    return static_cast<double>(std::expm1(12 * std::log1p(monthlyRate)) * 100);
}

OfferResult EvaluateOffer(const Offer& offer, std::size_t index, int32_t lastMonth) {
    CheckAmounts(offer, index);
    OfferResult result;
    result.loan = ToCents(offer.loan);
    // Below half a cent the loan is 0.00, and nothing is lent.
    Require(result.loan > 0, OfferField::Loan, index, OfferProblem::NoLoan);
    // Points are charged on the loan without the financed fees: 1.5 percent of 200000 is 3000.00.
    result.points = ToCents(static_cast<long double>(offer.loan) * offer.pointsPercent / 100);
    result.closingFees = ToCents(offer.closingFees);
    result.financedFees = ToCents(offer.financedFees);
    result.atClosing = result.points + result.closingFees;
    // Costs paid at closing lower this sum, while financed fees raise the payments instead; either
    // way the annual rate goes up.
    result.amountFinanced = result.loan - result.atClosing;
    // Checked here because ActuarialMonthlyRate would refuse the amount without naming the offer.
    Require(result.amountFinanced > 0, OfferField::AmountFinanced, index,
            OfferProblem::NoAmountFinanced);

    result.schedule = FinancedSchedule(offer, result.loan + result.financedFees, index);
    result.payment = result.schedule.loan.payment;
    result.totalPaid = result.schedule.totals.payment;
    result.totalInterest = result.schedule.totals.interest;

    std::vector<Cents> payments;
    payments.reserve(result.schedule.rows.size());
    for (const ScheduleRow& row : result.schedule.rows) payments.push_back(row.payment);
    const long double monthlyRate = ActuarialMonthlyRate(result.amountFinanced, payments);
    result.aprPercent = static_cast<double>(monthlyRate * 1200);
    result.effectiveRatePercent = EffectiveAnnualPercent(monthlyRate);
    // Reads loan, atClosing and schedule from the result, so these must be filled first.
    result.costByMonth = CostByMonth(result, lastMonth);
    return result;
}

int32_t LongestTerm(const std::vector<Offer>& offers) {
    int32_t longest = 0;
    for (const Offer& offer : offers) longest = std::max(longest, offer.months);
    return longest;
}

OfferComparison CompareOffers(const std::vector<Offer>& offers, int32_t horizonMonths) {
    if (offers.size() < kMinOffers || offers.size() > kMaxOffers) {
        throw OfferError(OfferField::Count, std::nullopt, OfferProblem::OfferCount);
    }
    if (horizonMonths < 0 || horizonMonths > kMaxHorizonMonths) {
        throw OfferError(OfferField::Horizon, std::nullopt, OfferProblem::HorizonRange);
    }
    OfferComparison comparison;
    comparison.horizonMonths = horizonMonths;
    // Covers both the horizon and the longest term, as the tables are read up to either: a horizon
    // of 60 with terms of 180 and 360 gives 360.
    comparison.lastMonth = std::max(horizonMonths, LongestTerm(offers));
    for (std::size_t index = 0; index < offers.size(); ++index) {
        comparison.offers.push_back(EvaluateOffer(offers[index], index, comparison.lastMonth));
    }
    // Taken only after the loop above, since growing the vector could move its elements and leave
    // the reference dangling.
    const std::vector<Cents>& first = comparison.offers.front().costByMonth;
    for (std::size_t index = 0; index < offers.size(); ++index) {
        // Break-even is judged only while both loans run. The first offer is also compared with
        // itself, which gives month 1.
        const int32_t shorterTerm = std::min(offers.front().months, offers[index].months);
        comparison.breakEven.push_back(
            BreakEven(comparison.offers[index].costByMonth, first, shorterTerm));
        // Strictly lower, so on a tie the index already held stays.
        if (comparison.CostOverHorizon(index) < comparison.CostOverHorizon(comparison.cheapest)) {
            comparison.cheapest = index;
        }
    }
    comparison.cheapestRuns = CheapestRuns(comparison);
    return comparison;
}

}  // namespace engine
