// The four formulas: their values, their special cases and their math errors.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "engine/spread.h"

namespace engine {
namespace {

const RegionalSettings kUs = RegionalSettings::UnitedStates();

bool MathFlagsClear() {
    return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) == 0;
}

// ---- Monthly payment ------------------------------------------------------------

TEST(MonthlyPayment, DefaultLoan) {
    EXPECT_NEAR(MonthlyPayment(360, 100000, 8.75 / 1200), 786.7004056133717, 1e-10);
}

TEST(MonthlyPayment, SpecialCases) {
    EXPECT_EQ(MonthlyPayment(0, 100000, 0.01), 0);
    EXPECT_EQ(MonthlyPayment(0, 100000, -5), 0);  // no months: not even the rate is looked at
    EXPECT_NEAR(MonthlyPayment(360, 100000, 0), 277.7777777777778, 1e-12);
    EXPECT_LT(MonthlyPayment(360, 100000, -0.001), 100000.0 / 360);
    EXPECT_LT(MonthlyPayment(-360, 100000, 0.005), 0);
    EXPECT_EQ(MonthlyPayment(360, 0, 0.005), 0);
}

TEST(MonthlyPayment, MathErrors) {
    EXPECT_THROW(MonthlyPayment(360, 100000, -1), MathError);       // ln 0
    EXPECT_THROW(MonthlyPayment(360, 100000, -1.5), MathError);     // ln of a negative
    EXPECT_THROW(MonthlyPayment(100000, 100000, -0.5), MathError);  // 2^100000
    EXPECT_THROW(MonthlyPayment(-100000, 100000, 1), MathError);
    EXPECT_THROW(MonthlyPayment(360, 100000, 1e-30), MathError);  // 1 - e is 0
    EXPECT_TRUE(MathFlagsClear());
}

// ---- Loan amount ------------------------------------------------------------------

TEST(LoanAmount, DefaultPayment) {
    EXPECT_NEAR(LoanAmount(360, 8.75, 786.7), 99999.94844118954, 1e-8);
}

TEST(LoanAmount, SpecialCases) {
    EXPECT_EQ(LoanAmount(360, 0, 786.7), 360 * 786.7);
    EXPECT_EQ(LoanAmount(0, 8.75, 786.7), 0);
    EXPECT_EQ(CurrencyText(LoanAmount(0, 8.75, 786.7), 0, 10, kUs), "$0");
    EXPECT_GT(LoanAmount(360, -1, 786.7), 360 * 786.7);
    EXPECT_LT(LoanAmount(360, 8.75, -100), 0);
}

TEST(LoanAmount, MathErrors) {
    EXPECT_THROW(LoanAmount(360, -1200, 786.7), MathError);
    EXPECT_THROW(LoanAmount(360, -1300, 786.7), MathError);
    EXPECT_THROW(LoanAmount(100000, -600, 786.7), MathError);  // the discount factor
    // The unpaid growth overflows for terms beyond 96778 months.
    EXPECT_NO_THROW(LoanAmount(96778, 8.75, 786.7));
    EXPECT_THROW(LoanAmount(96779, 8.75, 786.7), MathError);
    EXPECT_TRUE(MathFlagsClear());
}

// ---- Term ----------------------------------------------------------------------------

struct TermCase {
    double loan;
    double payment;
    double rate;
    const char* text;  // fixed text, precision 5, 2 decimals
};

void PrintTo(const TermCase& c, std::ostream* os) {
    *os << "loan " << c.loan << ", payment " << c.payment << ", rate " << c.rate << " -> \""
        << c.text << '"';
}

class Term : public ::testing::TestWithParam<TermCase> {};

TEST_P(Term, Months) {
    const TermCase& c = GetParam();
    EXPECT_EQ(FixedText(TermMonths(c.loan, c.payment, c.rate), 5, 2, kUs), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Term,
    ::testing::Values(TermCase{100000, 786.7, 8.75, "360.00"},
                      TermCase{95000, 711.7, 8.75, "498.77"},
                      TermCase{95000, 1011.7, 8.75, "158.87"}, TermCase{100000, 786.7, 0, "127.11"},
                      TermCase{100000, 0, 0, "0.00"}, TermCase{100000, 0, 8.75, "0.00"},
                      TermCase{0, 786.7, 8.75, "0.00"}, TermCase{100000, 561.7, 8.75, "0.00"},
                      TermCase{100000, 1000, -5, "83.42"}, TermCase{-4000, 786.7, 8.75, "-5.01"},
                      TermCase{100000, -786.7, 8.75, "-90.28"},
                      TermCase{100000, 729.5, 8.75, "1058.60"}, TermCase{100000, 0.5, 0, "2E5"}));

TEST(Term, PaymentEqualToTheFirstMonthsInterestGivesZero) {
    // 1.125 % of 100000 a year is 93.75 a month exactly; with the monthly rate
    // rounded first the share left for repayment is a few ulps, not zero.
    EXPECT_EQ(TermMonths(100000, 93.75, 1.125), 0);
    EXPECT_EQ(TermMonths(100000, 100000 * 8.75 / 1200, 8.75), 0);
    EXPECT_EQ(TermMonths(100000, 93.74, 1.125), 0);
    EXPECT_GT(TermMonths(100000, 93.76, 1.125), 5000);
}

TEST(Term, ATieThatTheRoundedRateSeesAsNoRepaymentGivesZero) {
    // The payment is the first month's interest in decimal; the rounded monthly
    // rate leaves no share for repayment, however the unrounded rate leans.
    EXPECT_EQ(TermMonths(986352, 18699.59, 22.75), 0);
    EXPECT_EQ(TermMonths(10162, 254.05, 30), 0);
}

TEST(Term, ExactValue) {
    EXPECT_NEAR(TermMonths(100000, 786.7, 8.75), 360.0008994157941, 1e-10);
}

TEST(Term, MathErrors) {
    EXPECT_THROW(TermMonths(100000, 786.7, -1200), MathError);
    EXPECT_THROW(TermMonths(100000, 786.7, -1300), MathError);
    EXPECT_THROW(TermMonths(100000, 786.7, 1e-25), MathError);  // 1 + i is 1
    EXPECT_THROW(TermMonths(1e300, 1e-300, 0), MathError);      // loan / payment
    EXPECT_TRUE(MathFlagsClear());
}

// ---- Interest rate ---------------------------------------------------------------------

// The payment that repays `loan` over `months` at `rate` % a year, free of the
// cancellation that MonthlyPayment keeps for low rates and short terms.
double AccuratePayment(int32_t months, double loan, double rate) {
    const long double i = rate / 1200.0L;
    return static_cast<double>(loan * i / -std::expm1(-months * std::log1p(i)));
}

double RateRoundTrip(int32_t months, double loan, double rate) {
    return InterestRate(months, loan, AccuratePayment(months, loan, rate));
}

TEST(InterestRate, FindsTheRateOfShortLowRateLoans) {
    EXPECT_EQ(FixedText(InterestRate(12, 1000, MonthlyPayment(12, 1000, 0.01 / 12)), 5, 3, kUs),
              "1.000");
    EXPECT_EQ(FixedText(InterestRate(12, 1000, MonthlyPayment(12, 1000, 0.06 / 12)), 5, 3, kUs),
              "6.000");
    EXPECT_NEAR(RateRoundTrip(12, 1000, 1), 1, 1e-13);
    EXPECT_NEAR(RateRoundTrip(12, 1000, 6), 6, 1e-13);
}

TEST(InterestRate, KnownRates) {
    EXPECT_EQ(FixedText(InterestRate(12, 1000, 100), 5, 3, kUs), "35.074");
    EXPECT_NEAR(InterestRate(12, 1000, 100), 35.07424892, 1e-8);
    EXPECT_EQ(FixedText(InterestRate(360, 100000, 786.7), 5, 3, kUs), "8.750");
    EXPECT_EQ(FixedText(InterestRate(360, 95000, 561.7), 5, 3, kUs), "5.871");
    EXPECT_EQ(FixedText(InterestRate(360, 105000, 1011.7), 5, 3, kUs), "11.148");
    EXPECT_EQ(FixedText(InterestRate(360, 100000, 10000), 5, 3, kUs), "120.000");
    EXPECT_EQ(InterestRate(1, 100, 150), 600);  // one payment: 50 % a month
}

TEST(InterestRate, NegativeWhenThePaymentsFallShortOfTheLoan) {
    const double rate = InterestRate(360, 100000, 250);
    EXPECT_EQ(FixedText(rate, 5, 3, kUs), "-0.688");
    EXPECT_NEAR(MonthlyPayment(360, 100000, rate / 1200), 250, 1e-9);
}

TEST(InterestRate, SpecialCasesGiveZero) {
    EXPECT_EQ(InterestRate(0, 100000, 786.7), 0);
    EXPECT_EQ(InterestRate(360, 0, 786.7), 0);
    EXPECT_EQ(InterestRate(360, 100000, 0), 0);
    EXPECT_EQ(InterestRate(400, 100000, 250), 0);  // the payments just repay the loan
    EXPECT_EQ(InterestRate(-400, -100000, 250), 0);
    EXPECT_EQ(InterestRate(-1, -250, 250), 0);
}

TEST(InterestRate, MathErrorWhereNoRateRepaysTheLoan) {
    EXPECT_THROW(InterestRate(360, -250, 561.7), MathError);
    EXPECT_THROW(InterestRate(360, 250, -561.7), MathError);
    EXPECT_THROW(InterestRate(-360, 250, 561.7), MathError);
    EXPECT_THROW(InterestRate(-1, -300, 250), MathError);
    EXPECT_THROW(InterestRate(1, 1e-300, 1e300), MathError);  // beyond a double
    EXPECT_TRUE(MathFlagsClear());
}

// The rate read back from the payment it gives, across terms and rates from
// deeply negative to very high, including negative terms.
TEST(InterestRate, ReadsBackTheRateOfItsPayment) {
    for (const int32_t months : {1, 2, 12, 60, 360, 1200, 100000, -2, -12, -360}) {
        for (const double rate : {-900.0, -50.0, -5.0, -0.01, 0.001, 0.5, 8.75, 35.0, 400.0}) {
            const double payment = AccuratePayment(months, 100000, rate);
            if (!std::isfinite(payment) || payment == 0) continue;  // beyond a double
            const double found = InterestRate(months, 100000, payment);
            // The payment is rounded to a double; the rate may move by that much,
            // which is a larger share of the rate the nearer the rate is to 0.
            const double rounding = 1e-15 * 1200 / std::min(std::abs(months) * 1.0, 1e3);
            EXPECT_NEAR(found, rate, std::abs(rate) * 1e-13 + rounding)
                << months << " months at " << rate << " %";
            EXPECT_NEAR(AccuratePayment(months, 100000, found), payment, std::abs(payment) * 1e-15)
                << months << " months at " << rate << " %";
        }
    }
}

// ---- Floating-point flags -----------------------------------------------------------

TEST(MathFlags, StaleFlagsDoNotFailAFormula) {
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    EXPECT_NO_THROW(MonthlyPayment(360, 100000, 0.005));
    std::feraiseexcept(FE_INVALID);
    EXPECT_NO_THROW(LoanAmount(360, 8.75, 786.7));
    std::feraiseexcept(FE_DIVBYZERO);
    EXPECT_NO_THROW(InterestRate(360, 100000, 786.7));
    std::feraiseexcept(FE_OVERFLOW);
    EXPECT_NO_THROW(TermMonths(100000, 786.7, 8.75));
}

TEST(MathFlags, AMathErrorLeavesNoFlagBehind) {
    EXPECT_THROW(MonthlyPayment(360, 100000, -1), MathError);
    EXPECT_TRUE(MathFlagsClear());
    EXPECT_NO_THROW(MonthlyPayment(360, 100000, 0.005));
}

TEST(MathFlags, TrapsStayDisabled) {
    EXPECT_THROW(MonthlyPayment(360, 100000, -1.5), MathError);
    EXPECT_EQ(fegetexcept(), 0);
}

}  // namespace
}  // namespace engine
