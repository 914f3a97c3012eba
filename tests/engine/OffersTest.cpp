// Loan offers compared: the annual percentage rate against published worked
// examples and an independent solver, the figures of whole offers, the cost
// over a horizon, the break-even month, and the offers refused.

#include "engine/offers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace engine {
namespace {

std::vector<Cents> Repeated(Cents payment, int count) {
    return std::vector<Cents>(static_cast<std::size_t>(count), payment);
}

std::vector<Cents> Joined(std::initializer_list<std::vector<Cents>> parts) {
    std::vector<Cents> joined;
    for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

struct PublishedApr {
    const char* name;
    Cents amountFinanced;
    std::vector<Cents> payments;
    double aprPercent;  // as published, to two decimals
};

// The monthly examples with a regular first period (advance 1978-01-10, first
// payment a month later) of 12 CFR 1026 Appendix J, (c) "Examples for the
// actuarial method": (c)(1)(i), (c)(2)(i), (c)(3)(i) and (c)(4)(i).
// https://www.consumerfinance.gov/rules-policy/regulations/1026/j/
// The examples with long or short first periods, or weekly, semimonthly or
// quarterly payments, are left out: offers are repaid monthly from a month
// after closing.
const PublishedApr kAppendixJ[] = {
    {"c1i_regular", 500000, Repeated(23000, 24), 9.69},
    {"c2i_odd_first_payment", 500000, Joined({{25000}, Repeated(23000, 23)}), 10.08},
    {"c3i_odd_final_payment", 500000, Joined({Repeated(23000, 23), {28000}}), 10.50},
    {"c4i_odd_first_and_final", 500000, Joined({{25000}, Repeated(23000, 22), {28000}}), 10.90},
};

class AppendixJ : public ::testing::TestWithParam<PublishedApr> {};

TEST_P(AppendixJ, GivesThePublishedRate) {
    const PublishedApr& c = GetParam();
    const double apr =
        static_cast<double>(ActuarialMonthlyRate(c.amountFinanced, c.payments) * 1200);
    EXPECT_NEAR(apr, c.aprPercent, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Examples, AppendixJ, ::testing::ValuesIn(kAppendixJ),
                         [](const auto& info) { return std::string(info.param.name); });

// Directive 98/7/EC (consumer credit), Annex III, A, third example: 1 000 lent,
// repaid by 600 after one year and 600 after two; "i = 0,1306623".
// https://service.betterregulation.com/document/260747
// Its payments are yearly; here they are monthly flows with nothing paid in
// the other eleven months of each year, which is the same equation in the
// directive's equal months.
TEST(EuropeanAprc, ThirdExampleOfTheDirective) {
    std::vector<Cents> payments(24, 0);
    payments[11] = 60000;
    payments[23] = 60000;
    const long double monthly = ActuarialMonthlyRate(100000, payments);
    EXPECT_NEAR(EffectiveAnnualPercent(monthly), 13.06623, 0.00001);
}

TEST(OfferPayment, ATinyRatePaysAsNoRate) {
    for (const double rate : {1e-300, 1e-16, 1e-15, 1e-13}) {
        SCOPED_TRACE(rate);
        const OfferResult result = EvaluateOffer({"A", 100000, rate, 360}, 0, 360);
        EXPECT_EQ(result.payment, 27778);
        EXPECT_EQ(result.totalPaid, 10000000);
        EXPECT_EQ(result.aprPercent, 0);
    }
}

TEST(ActuarialRate, RefusesWhatHasNoRate) {
    EXPECT_THROW(ActuarialMonthlyRate(0, {100}), std::invalid_argument);
    EXPECT_THROW(ActuarialMonthlyRate(100, {50, -1, 60}), std::invalid_argument);
    EXPECT_THROW(ActuarialMonthlyRate(100, {50, 49}), std::invalid_argument);
    EXPECT_EQ(ActuarialMonthlyRate(100, {50, 50}), 0);
}

// Whole offers, with figures from an independent decimal calculation of the
// same rules.
struct OfferCase {
    const char* name;
    Offer offer;
    Cents payment;
    Cents atClosing;
    Cents amountFinanced;
    Cents totalPaid;
    Cents totalInterest;
    double aprPercent;
    double effectivePercent;
};

const OfferCase kOffers[] = {
    {"points_and_both_fees",
     {"A", 100000, 8.75, 360, 1, 2000, 1500},
     79850,
     300000,
     9700000,
     28746176,
     18596176,
     9.257194,
     9.660243},
    {"zero_rate_with_fees",
     {"B", 12000, 0, 12, 0, 120, 0},
     100000,
     12000,
     1188000,
     1200000,
     0,
     1.859523,
     1.875454},
};

class OfferFigures : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferFigures, MatchTheIndependentCalculation) {
    const OfferCase& c = GetParam();
    const int32_t lastMonth = c.offer.months + 12;
    const OfferResult result = EvaluateOffer(c.offer, 0, lastMonth);
    EXPECT_EQ(result.payment, c.payment);
    EXPECT_EQ(result.atClosing, c.atClosing);
    EXPECT_EQ(result.amountFinanced, c.amountFinanced);
    EXPECT_EQ(result.totalPaid, c.totalPaid);
    EXPECT_EQ(result.totalInterest, c.totalInterest);
    EXPECT_NEAR(result.aprPercent, c.aprPercent, 0.000001);
    EXPECT_NEAR(result.effectiveRatePercent, c.effectivePercent, 0.000001);

    // Repaid after m months, an offer has cost its closing cash, the fees
    // added to it and the interest so far; after its term, nothing more.
    ASSERT_EQ(result.costByMonth.size(), static_cast<std::size_t>(lastMonth) + 1);
    const Cents upFront = result.atClosing + result.financedFees;
    EXPECT_EQ(result.costByMonth[0], upFront);
    for (const ScheduleRow& row : result.schedule.rows) {
        EXPECT_EQ(result.costByMonth[static_cast<std::size_t>(row.month)],
                  upFront + row.cumulativeInterest)
            << "month " << row.month;
    }
    EXPECT_EQ(result.costByMonth.back(), upFront + result.totalInterest);
}

INSTANTIATE_TEST_SUITE_P(Cases, OfferFigures, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OfferCost, AtAMonthInTheTerm) {
    const Offer offer{"A", 100000, 8.75, 360, 1, 2000, 1500};
    const OfferComparison comparison = CompareOffers({offer, offer}, 60);
    EXPECT_EQ(comparison.CostOverHorizon(0), 4803432);
    EXPECT_EQ(comparison.lastMonth, 360);
}

// Break-even against the first offer, with months from an independent
// calculation. It is the first month from which the offer's cost stays not
// above the first offer's up to the shorter term; an offer that dips below
// and comes back above before then never breaks even.
struct BreakEvenCase {
    const char* name;
    Offer first;
    Offer other;
    std::optional<int32_t> breakEven;
};

const BreakEvenCase kBreakEvens[] = {
    {"one_point_for_a_quarter_percent", {"A", 100000, 7, 360}, {"B", 100000, 6.75, 360, 1}, 48},
    {"dearer_in_every_way", {"A", 100000, 7, 360}, {"B", 100000, 7.25, 360, 1}, std::nullopt},
    {"below_for_a_while_only", {"A", 200000, 7, 180}, {"B", 200000, 6.5, 360, 0.5}, std::nullopt},
    {"the_same_offer", {"A", 100000, 7, 360}, {"B", 100000, 7, 360}, 1},
    // Cheaper through the first offer's shorter term, dearer after it.
    {"up_to_the_first_offers_shorter_term", {"A", 200000, 7, 180}, {"B", 200000, 4, 360}, 1},
    // Dearer through its own shorter term, cheaper long after it.
    {"up_to_the_other_offers_shorter_term",
     {"A", 200000, 4, 360},
     {"B", 200000, 7, 180},
     std::nullopt},
};

class BreakEvenMonth : public ::testing::TestWithParam<BreakEvenCase> {};

TEST_P(BreakEvenMonth, AgainstTheFirstOffer) {
    const BreakEvenCase& c = GetParam();
    const OfferComparison comparison = CompareOffers({c.first, c.other}, 360);
    EXPECT_EQ(comparison.breakEven[0], 1);
    EXPECT_EQ(comparison.breakEven[1], c.breakEven);
}

INSTANTIATE_TEST_SUITE_P(Cases, BreakEvenMonth, ::testing::ValuesIn(kBreakEvens),
                         [](const auto& info) { return std::string(info.param.name); });

// B at a higher rate against A with closing fees: B is cheaper until its extra
// interest passes A's fees. With fees of all of B's extra interest over the
// term it never costs more; with a cent less it does, in the last month only.
TEST(BreakEvenMonth, CountsTheLastMonthOfTheShorterTerm) {
    const Offer a{"A", 100000, 6, 120};
    const Offer b{"B", 100000, 6.5, 120};
    const OfferComparison withoutFees = CompareOffers({a, b}, 120);
    const auto extraInterest = [&](std::size_t month) {
        return withoutFees.offers[1].costByMonth[month] - withoutFees.offers[0].costByMonth[month];
    };
    ASSERT_LT(extraInterest(119), extraInterest(120) - 1);
    const struct {
        Cents fees;
        std::optional<int32_t> breakEven;
    } cases[] = {{extraInterest(120), 1}, {extraInterest(120) - 1, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fees);
        Offer withFees = a;
        withFees.closingFees = static_cast<double>(c.fees) / 100;
        EXPECT_EQ(CompareOffers({withFees, b}, 120).breakEven[1], c.breakEven);
    }
}

TEST(BreakEvenMonth, DipBelowIsReal) {
    // The case above does go below the first offer for a while.
    const OfferComparison comparison =
        CompareOffers({{"A", 200000, 7, 180}, {"B", 200000, 6.5, 360, 0.5}}, 24);
    EXPECT_LT(comparison.CostOverHorizon(1), comparison.CostOverHorizon(0));
}

TEST(Cheapest, IsTheLowestCostAtTheHorizon) {
    const std::vector<Offer> offers = {
        {"A", 100000, 7, 360}, {"B", 100000, 6.75, 360, 1}, {"C", 100000, 7, 360}};
    // B breaks even in month 48: dearer before, cheaper after. A and C tie; the first wins.
    EXPECT_EQ(CompareOffers(offers, 24).cheapest, 0u);
    EXPECT_EQ(CompareOffers(offers, 360).cheapest, 1u);
    EXPECT_EQ(CompareOffers(offers, 360).CostOverHorizon(1), 13449382);
    EXPECT_EQ(LongestTerm(offers), 360);
}

// Which offers cost least month by month, against an independent
// calculation of every month's cost: where the lead changes, and ties named.
struct CheapestRunsCase {
    const char* name;
    std::vector<Offer> offers;
    int32_t horizon;
    std::vector<CheapestRun> runs;
};

const Offer kFeesLowRate{"A", 300000, 6.0, 360, 0, 6000};
const Offer kNoFees{"B", 300000, 6.5, 360};
const std::vector<Offer> kThreeLenders = {{"A", 300000, 6.5, 360, 0, 3000},
                                          {"B", 300000, 6.25, 360, 1},
                                          {"C", 300000, 6.0, 360, 2, 0, 1500}};

const CheapestRunsCase kCheapestRuns[] = {
    {"fees_repaid_by_month_48", {kFeesLowRate, kNoFees}, 360, {{1, 47, {1}}, {48, 360, {0}}}},
    {"a_horizon_before_the_change", {kFeesLowRate, kNoFees}, 24, {{1, 24, {1}}}},
    {"three_lenders_at_five_years", kThreeLenders, 60, {{1, 60, {1}}}},
    {"three_lenders_at_seven_years", kThreeLenders, 84, {{1, 81, {1}}, {82, 84, {2}}}},
    {"equal_offers_are_both_named", {kNoFees, kNoFees}, 360, {{1, 360, {0, 1}}}},
    {"a_tie_after_the_change",
     {kFeesLowRate, kNoFees, kFeesLowRate},
     120,
     {{1, 47, {1}}, {48, 120, {0, 2}}}},
    {"a_horizon_of_0_is_month_0", {kFeesLowRate, kNoFees}, 0, {{0, 0, {1}}}},
};

class CheapestRuns : public ::testing::TestWithParam<CheapestRunsCase> {};

TEST_P(CheapestRuns, FollowTheLowestCostToTheHorizon) {
    const CheapestRunsCase& c = GetParam();
    const OfferComparison comparison = CompareOffers(c.offers, c.horizon);
    ASSERT_EQ(comparison.cheapestRuns.size(), c.runs.size());
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
        const CheapestRun& run = comparison.cheapestRuns[i];
        EXPECT_EQ(run.firstMonth, c.runs[i].firstMonth) << i;
        EXPECT_EQ(run.lastMonth, c.runs[i].lastMonth) << i;
        EXPECT_EQ(run.offers, c.runs[i].offers) << i;
        for (int32_t month = run.firstMonth; month <= run.lastMonth; ++month)
            for (const std::size_t offer : run.offers)
                EXPECT_EQ(comparison.offers[offer].costByMonth[static_cast<std::size_t>(month)],
                          comparison.LowestCost(month))
                    << month;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CheapestRuns, ::testing::ValuesIn(kCheapestRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheapestRuns, TheLowestCostsAreTheIndependentOnes) {
    // At five and at seven years, as a decimal schedule of each offer gives them.
    const OfferComparison comparison = CompareOffers(kThreeLenders, 84);
    EXPECT_EQ(comparison.LowestCost(60), 9384083);
    EXPECT_EQ(comparison.LowestCost(84), 12810502);
    EXPECT_EQ(comparison.offers[0].costByMonth[60], 9760526);
}

struct RefusedCase {
    const char* name;
    std::vector<Offer> offers;
    int32_t horizon;
    OfferField field;
    std::optional<std::size_t> offer;
};

const Offer kGood{"A", 100000, 7, 360, 1, 1000, 500};

Offer With(void (*change)(Offer&)) {
    Offer offer = kGood;
    change(offer);
    return offer;
}

const RefusedCase kRefused[] = {
    {"one_offer", {kGood}, 360, OfferField::Count, std::nullopt},
    {"five_offers", {kGood, kGood, kGood, kGood, kGood}, 360, OfferField::Count, std::nullopt},
    {"negative_horizon", {kGood, kGood}, -1, OfferField::Horizon, std::nullopt},
    {"horizon_past_a_century", {kGood, kGood}, 1201, OfferField::Horizon, std::nullopt},
    {"no_loan", {kGood, With([](Offer& o) { o.loan = 0; })}, 360, OfferField::Loan, 1},
    {"loan_not_a_number", {With([](Offer& o) { o.loan = NAN; }), kGood}, 360, OfferField::Loan, 0},
    {"loan_too_large", {kGood, With([](Offer& o) { o.loan = 1e13; })}, 360, OfferField::Loan, 1},
    {"negative_rate",
     {kGood, With([](Offer& o) { o.annualRatePercent = -1; })},
     360,
     OfferField::Rate,
     1},
    {"rate_above_100",
     {kGood, With([](Offer& o) { o.annualRatePercent = 100.5; })},
     360,
     OfferField::Rate,
     1},
    {"no_months", {kGood, With([](Offer& o) { o.months = 0; })}, 360, OfferField::Months, 1},
    {"loan_below_half_a_cent",
     {kGood, With([](Offer& o) {
          o.loan = 0.004;
          o.pointsPercent = 0;
          o.closingFees = 0;
      })},
     360,
     OfferField::Loan,
     1},
    {"1000_months", {kGood, With([](Offer& o) { o.months = 1000; })}, 360, OfferField::Months, 1},
    {"negative_points",
     {kGood, With([](Offer& o) { o.pointsPercent = -0.5; })},
     360,
     OfferField::Points,
     1},
    {"100_points",
     {kGood, With([](Offer& o) { o.pointsPercent = 100; })},
     360,
     OfferField::Points,
     1},
    {"negative_closing_fees",
     {kGood, With([](Offer& o) { o.closingFees = -0.01; })},
     360,
     OfferField::ClosingFees,
     1},
    {"negative_financed_fees",
     {kGood, With([](Offer& o) { o.financedFees = -1; })},
     360,
     OfferField::FinancedFees,
     1},
    {"nothing_financed",
     {kGood, With([](Offer& o) {
          o.pointsPercent = 60;
          o.closingFees = 40000;
      })},
     360,
     OfferField::AmountFinanced,
     1},
    {"payment_only_the_interest",
     {kGood, With([](Offer& o) {
          o.annualRatePercent = 100;
          o.months = 999;
      })},
     360,
     OfferField::Rate,
     1},
    {"no_cent_a_month",
     {kGood, With([](Offer& o) {
          o.loan = 4.99;
          o.annualRatePercent = 0;
          o.months = 999;
          o.pointsPercent = 0;
          o.closingFees = 0;
          o.financedFees = 0;
      })},
     360,
     OfferField::Loan,
     1},
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, NamesTheInput) {
    const RefusedCase& c = GetParam();
    try {
        CompareOffers(c.offers, c.horizon);
        FAIL() << "accepted";
    } catch (const OfferError& error) {
        EXPECT_EQ(error.field(), c.field) << error.what();
        EXPECT_EQ(error.offer(), c.offer) << error.what();
        EXPECT_STRNE(error.what(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Refused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// The monthly rate at which the payments are worth the amount financed, by
// plain bisection: nothing of the engine's solver.
long double BisectedMonthlyRate(Cents amountFinanced, const std::vector<Cents>& payments) {
    const auto worth = [&](long double rate) {
        long double value = 0;
        long double factor = 1;
        for (const Cents payment : payments) {
            factor /= 1 + rate;
            value += static_cast<long double>(payment) * factor;
        }
        return value;
    };
    long double low = 0;
    long double high = 1;
    while (worth(high) > amountFinanced) high *= 2;
    for (int step = 0; step < 128; ++step) {
        const long double middle = (low + high) / 2;
        (worth(middle) > amountFinanced ? low : high) = middle;
    }
    return (low + high) / 2;
}

// Random offers over every term and rate the window accepts, a tenth of them
// at 0 %, some with nearly the whole loan in points.
Offer RandomOffer(std::mt19937_64& random) {
    auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    Offer offer;
    offer.loan = std::round(uniform(100, 2e6) * 100) / 100;
    offer.annualRatePercent = chance(0.1) ? 0 : std::round(uniform(0, 100) * 1000) / 1000;
    offer.months = std::uniform_int_distribution<int32_t>(1, kMaxOfferMonths)(random);
    offer.pointsPercent = chance(0.05) ? uniform(90, 99.9) : std::round(uniform(0, 5) * 8) / 8;
    // At most half of what the points leave, so that something is financed.
    const double feesAtMost =
        std::min(offer.loan / 20, offer.loan * (100 - offer.pointsPercent) / 200);
    offer.closingFees = std::round(uniform(0, feesAtMost) * 100) / 100;
    offer.financedFees = chance(0.5) ? std::round(uniform(0, 5000) * 100) / 100 : 0;
    return offer;
}

// False when the offer is refused: a long term at a high rate, whose payment
// is the interest to the cent.
bool AprMatchesBisection(const Offer& offer) {
    SCOPED_TRACE(::testing::Message()
                 << "loan " << offer.loan << " rate " << offer.annualRatePercent << " months "
                 << offer.months << " points " << offer.pointsPercent << " fees "
                 << offer.closingFees << " financed " << offer.financedFees);
    OfferResult result;
    try {
        result = EvaluateOffer(offer, 0, offer.months);
    } catch (const OfferError& error) {
        EXPECT_EQ(error.field(), OfferField::Rate) << error.what();
        return false;
    }
    std::vector<Cents> payments;
    for (const ScheduleRow& row : result.schedule.rows) payments.push_back(row.payment);
    EXPECT_EQ(result.amountFinanced, result.loan - result.points - result.closingFees);
    const long double monthly = BisectedMonthlyRate(result.amountFinanced, payments);
    EXPECT_NEAR(result.aprPercent, static_cast<double>(monthly * 1200), 0.0005);
    EXPECT_NEAR(result.effectiveRatePercent,
                static_cast<double>((std::pow(1 + monthly, 12.0L) - 1) * 100),
                0.0005 * std::max(1.0, result.effectiveRatePercent / 100));
    return true;
}

TEST(AprExactness, AgreesWithBisectionAtTheEdges) {
    const Offer edges[] = {
        {"one month at 100 %", 1000, 100, 1, 1, 10, 0},
        {"one month at 0 % with a fee", 1000, 0, 1, 0, 0.01, 0},
        {"999 months at 0 % with points", 100000, 0, 999, 2, 0, 0},
        {"999 months at 0 % with financed fees", 100000, 0, 999, 0, 0, 3000},
        {"nearly all in points", 100000, 5, 360, 99.99, 0, 0},
        {"one cent financed", 100000, 5, 12, 0, 99999.99, 0},
        {"999 months at 10 %", 100000, 10, 999, 1, 500, 0},
        {"a trillion", 1e12, 6, 360, 0.5, 1e6, 1e6},
    };
    for (const Offer& offer : edges) {
        SCOPED_TRACE(offer.name);
        EXPECT_TRUE(AprMatchesBisection(offer));
    }
}

TEST(AprExactness, AgreesWithBisectionOverRandomOffers) {
    std::mt19937_64 random(29);
    int checked = 0;
    for (int n = 0; n < 400; ++n) {
        if (AprMatchesBisection(RandomOffer(random))) ++checked;
    }
    EXPECT_GT(checked, 200) << checked;
}

}  // namespace
}  // namespace engine
