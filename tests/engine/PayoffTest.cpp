// Extra payments: the schedule's invariants over random plans, worked examples,
// payment dates, calendar-year subtotals, the payoff and the what-if table.

#include <gtest/gtest.h>

#include <random>

#include "engine/payoff.h"

namespace engine {
namespace {

using std::chrono::year;
using std::chrono::year_month_day;
using namespace std::chrono_literals;

// Builds the schedule's loan from an amount in whole currency units, a yearly percentage and a
// term. The result is in cents and carries its monthly payment: LoanOf(100000, 8.75, 360) has a
// payment of 78670, which is 786.70.
ScheduleLoan LoanOf(double loan, double rate, int32_t months) {
    return RoundedLoan(PaymentLoan(loan, rate, months));
}

// ---- Invariants over random loans and plans -------------------------------

class RandomPlans {
public:
    // A fixed seed makes a failing case repeatable from run to run with the same standard library.
    // Another library may draw other cases, because the standard fixes the engine's output but not
    // how the distribution uses it.
    explicit RandomPlans(uint64_t seed) : random_(seed) {}

    ScheduleLoan Loan() {
        // The term starts at one month, so schedules of a single row are drawn too. Rates run from
        // 0 to 30.00 % in hundredths, zero included, and amounts go from one cent up to a thousand
        // million.
        const int32_t months = Between(1, kMaxScheduleMonths);
        const double rate = Between(0, 3000) / 100.0;
        const double amount = Between(1, 100'000'000) / 100.0 * (Between(0, 1) ? 1 : 1000);
        return LoanOf(amount, rate, months);
    }

    // A loan of 1,000 to 10,000 at 15 to 25 % over 300 to 480 months: its
    // interest is small enough to fall within a cent of the payment.
    ScheduleLoan HighRateLongLoan() {
        const int32_t months = Between(300, 480);
        const double rate = Between(1500, 2500) / 100.0;
        const double amount = Between(100'000, 1'000'000) / 100.0;
        return LoanOf(amount, rate, months);
    }

    // A one-off of up to half the loan in its first ten years, with most of
    // the term left to recast over.
    OneOffExtra EarlyOneOff(const ScheduleLoan& loan) {
        // The month is drawn before the amount, since a braced list is evaluated from left to
        // right. The term must be at least 120 months for the month to fall inside it, and half
        // the loan must fit in 32 bits. Loans from HighRateLongLoan meet both: 300 months or more,
        // and at most 1,000,000 cents.
        return {Between(1, 120), Between(1, static_cast<int32_t>(loan.loan / 2))};
    }

    ExtraPlan Plan(const ScheduleLoan& loan) {
        ExtraPlan plan;
        // About half the plans get dates. Starting on 31 January makes the shorter months clamp
        // the day.
        if (Between(0, 1)) plan.firstPayment = year{Between(1990, 2090)} / 1 / 31;
        if (Between(0, 2)) plan.monthlyExtra = Between(0, static_cast<int32_t>(loan.payment));
        // Drawn inside the term even when the plan has no monthly extra, because a starting month
        // past the term is refused with or without an amount.
        plan.monthlyExtraFrom = Between(1, loan.months);
        // Up to five one-offs, in no order and possibly sharing a month. An amount is a seventh of
        // the loan or a single cent, and the seventh is 0 for a loan under 7 cents, so one-offs of
        // nothing are tried as well.
        for (int i = Between(0, 5); i > 0; --i)
            plan.oneOffs.push_back({Between(1, loan.months), Between(0, 1) ? loan.loan / 7 : 1});
        plan.afterOneOff = Between(0, 1) ? AfterOneOff::KeepTerm : AfterOneOff::KeepPayment;
        return plan;
    }

private:
    // Both ends are included, and low must not exceed high. Between(1, loan.months) therefore
    // still works for a term of one month, where it can give only 1.
    int32_t Between(int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random_);
    }

    // Shared by all the draws, so adding, removing or reordering one changes the cases that follow
    // it for the same seed.
    std::mt19937_64 random_;
};

// Replays each schedule from the loan alone: the balance carried from row to row gives the
// interest the next row must show, and the sums of the rows must give the totals.
TEST(ExtraPayments, EveryRandomScheduleAddsUpAndEndsAtZero) {
    RandomPlans source(28);
    for (int i = 0; i < 300; ++i) {
        const ScheduleLoan loan = source.Loan();
        // Over a long term at a high rate the payment rounded to the cent may be no more than the
        // first month's interest, and such a loan would never be repaid. It is passed over before
        // a plan is drawn for it.
        if (loan.payment <= MonthlyInterest(loan.loan, loan.annualRatePercent)) continue;
        const ExtraPlan plan = source.Plan(loan);
        SCOPED_TRACE(::testing::Message() << "case " << i << ": " << loan.loan << " at "
                                          << loan.annualRatePercent << "% over " << loan.months);
        const Schedule schedule = MakeSchedule(loan, plan);

        Cents balance = loan.loan;
        ScheduleTotals sums;
        for (const ScheduleRow& row : schedule.rows) {
            SCOPED_TRACE(row.month);
            ASSERT_EQ(row.payment, row.interest + row.principal);
            // Interest is taken on the balance before this row's payment, so the local balance
            // must still be the previous row's here. It moves on only after the checks.
            ASSERT_EQ(row.interest, MonthlyInterest(balance, loan.annualRatePercent));
            // The extra comes off the balance beside the principal but is not part of the row's
            // payment, which the check above holds to interest plus principal.
            ASSERT_EQ(row.balance, balance - row.principal - row.extra);
            ASSERT_GE(row.principal, 0);
            ASSERT_GE(row.extra, 0);
            ASSERT_LE(row.balance, balance);
            ASSERT_GE(row.balance, 0);
            // Dates are all or nothing: with a first payment date every row has one, without it
            // none does.
            ASSERT_EQ(row.date.has_value(), plan.firstPayment.has_value());
            balance = row.balance;
            sums.payment += row.payment;
            sums.interest += row.interest;
            sums.principal += row.principal;
            sums.extra += row.extra;
        }
        // Along with the checks on each row, this shows that the loan is repaid to the cent, with
        // no rounding remainder left over.
        ASSERT_EQ(balance, 0);
        EXPECT_EQ(sums.principal + sums.extra, loan.loan);
        EXPECT_EQ(schedule.totals.payment, sums.payment);
        EXPECT_EQ(schedule.totals.interest, sums.interest);
        EXPECT_EQ(schedule.totals.principal, sums.principal);
        EXPECT_EQ(schedule.totals.extra, sums.extra);
        // In the totals this field holds the interest of the whole schedule, not a sum of the
        // rows' running figures.
        EXPECT_EQ(schedule.totals.cumulativeInterest, sums.interest);
        // Holds for both choices after a one-off: a recast payment may stretch the rest of the
        // loan up to the original term but not past it.
        EXPECT_LE(schedule.rows.size(), static_cast<size_t>(loan.months));

        // Extras that keep the payment repay no later and cost no more interest.
        if (plan.afterOneOff == AfterOneOff::KeepPayment) {
            // With the payment unchanged, an extra can only lower the balance that later interest
            // is taken on, so neither saving can be negative. Recasting changes the payment too,
            // and that argument no longer holds.
            const Payoff payoff = MakePlannedSchedule(loan, plan).payoff;
            EXPECT_GE(payoff.monthsSaved, 0);
            EXPECT_GE(payoff.interestSaved, 0);
        }
    }
}

TEST(ExtraPayments, TheEmptyPlanIsThePlainSchedule) {
    const ScheduleLoan loan = LoanOf(100000, 8.75, 360);
    const Schedule plain = MakeSchedule(loan);
    // A default plan has no date, no one-offs and no monthly extra, so it must go through the
    // planned path and come out with the plain schedule's length, total and last payment.
    const Schedule planned = MakeSchedule(loan, ExtraPlan{});
    ASSERT_EQ(planned.rows.size(), plain.rows.size());
    EXPECT_EQ(planned.totals.payment, plain.totals.payment);
    EXPECT_EQ(planned.totals.extra, 0);
    EXPECT_EQ(planned.rows.back().payment, plain.rows.back().payment);
}

// ---- Worked examples ----------------------------------------------------------

// Expected figures from an independent calculation of the same rules in Python's
// decimal module (interest and payments rounded half up to the cent, extras after
// the payment, a recast payment from the annuity formula on the new balance, at
// least a cent above the next month's interest).
struct PlanCase {
    const char* name;
    // In whole currency units, unlike the Cents fields below: a loan of 100000 goes with a payment
    // of 78670.
    double loan;
    double rate;
    int32_t months;
    ExtraPlan plan;
    // The payment before any recast. A plan that keeps the term shows its lower payment in the
    // checked row instead.
    Cents payment;
    int32_t payoffMonth;
    Cents lastPayment;
    Cents totalInterest;
    Cents totalExtra;
    int32_t monthsSaved;
    Cents interestSaved;
    // Counted from 1. The cases pick the month where the plan first shows: the first month with
    // the monthly extra, or the month after the one-off.
    int32_t checkedMonth;  // a row whose figures are checked
    ScheduleRow row;       // its month, payment, interest, principal, balance, extra and date
    // Left empty by the cases whose plan has no first payment date, and the payoff must then have
    // no date either.
    std::optional<Date> payoffDate = {};
};

const PlanCase kPlanCases[] = {
    {"thirty years, 200 a month from month 13", 100000, 8.75, 360,
     ExtraPlan{.monthlyExtra = 20000, .monthlyExtraFrom = 13}, 78670, 195, 10925, 8912905, 3640000,
     165, 9408392, 13,
     ScheduleRow{.month = 13,
                 .payment = 78670,
                 .interest = 72393,
                 .principal = 6277,
                 .balance = 9901846,
                 .extra = 20000}},
    {"fifteen years, 10000 in month 24, keep the payment", 150000, 6, 180,
     ExtraPlan{.oneOffs = {{24, 1000000}}}, 126579, 164, 57923, 6690300, 1000000, 16, 1093788, 25,
     ScheduleRow{.month = 25,
                 .payment = 126579,
                 .interest = 63441,
                 .principal = 63138,
                 .balance = 12625106}},
    {"fifteen years, 10000 in month 24, keep the term", 150000, 6, 180,
     ExtraPlan{.oneOffs = {{24, 1000000}}, .afterOneOff = AfterOneOff::KeepTerm}, 126579, 180,
     117371, 7341572, 1000000, 0, 442516, 25,
     ScheduleRow{.month = 25,
                 .payment = 117331,
                 .interest = 63441,
                 .principal = 53890,
                 .balance = 12634354}},
    {"twenty years from 31 January 2026, 25000 in month 61, keep the term", 240000, 4.875, 240,
     ExtraPlan{.firstPayment = 2026y / 1 / 31,
               .oneOffs = {{61, 2500000}},
               .afterOneOff = AfterOneOff::KeepTerm},
     156737, 240, 137029, 12593776, 2500000, 0, 1023029, 62,
     ScheduleRow{.month = 62,
                 .payment = 137055,
                 .interest = 70723,
                 .principal = 66332,
                 .balance = 17342465,
                 .date = 2031y / 2 / 28},
     2045y / 12 / 31},
};

class WorkedExamples : public ::testing::TestWithParam<PlanCase> {};

TEST_P(WorkedExamples, MatchTheFiguresWorkedOutIndependently) {
    const PlanCase& c = GetParam();
    const ScheduleLoan loan = LoanOf(c.loan, c.rate, c.months);
    // Checked first and fatally, because the other figures follow from this payment and would all
    // differ with it.
    ASSERT_EQ(loan.payment, c.payment);
    const PlannedSchedule planned = MakePlannedSchedule(loan, c.plan);
    const Schedule& schedule = planned.schedule;

    // Fatal because the checked row is looked up by index further down. The schedule has one row a
    // month up to the payoff, so its length is the payoff month.
    ASSERT_EQ(schedule.rows.size(), static_cast<size_t>(c.payoffMonth));
    EXPECT_EQ(planned.payoff.month, c.payoffMonth);
    EXPECT_EQ(schedule.rows.back().payment, c.lastPayment);
    // In these cases the last payment covers all that is still owed, so no extra is taken in that
    // month.
    EXPECT_EQ(schedule.rows.back().extra, 0);
    EXPECT_EQ(schedule.totals.interest, c.totalInterest);
    EXPECT_EQ(schedule.totals.extra, c.totalExtra);
    EXPECT_EQ(planned.payoff.monthsSaved, c.monthsSaved);
    EXPECT_EQ(planned.payoff.interestSaved, c.interestSaved);

    // Rows start at index 0 and months at 1, so month 25 is rows[24].
    const ScheduleRow& row = schedule.rows[static_cast<size_t>(c.checkedMonth - 1)];
    EXPECT_EQ(row.month, c.row.month);
    EXPECT_EQ(row.payment, c.row.payment);
    EXPECT_EQ(row.interest, c.row.interest);
    EXPECT_EQ(row.principal, c.row.principal);
    EXPECT_EQ(row.balance, c.row.balance);
    EXPECT_EQ(row.extra, c.row.extra);
    EXPECT_EQ(row.date, c.row.date);
    EXPECT_EQ(planned.payoff.date, c.payoffDate);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkedExamples, ::testing::ValuesIn(kPlanCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name, and the case names hold spaces and commas. They must still
                             // differ once replaced, as names have to be unique. The cast matters
                             // because isalnum is undefined for a negative char.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Keeping the term after a one-off: over a long term at a high rate the
// payment on the new balance, rounded to the nearest cent, can be no more than
// the month's interest. 5,619.00 at 24.88 % over 480 months pays 116.51; after
// 561.90 in month 19 the nearest cent is 104.85 against 104.85 of interest.
TEST(ExtraPayments, ARecastPaymentRepaysSomethingEveryMonth) {
    const ScheduleLoan found = LoanOf(5619, 24.88, 480);
    ASSERT_EQ(found.payment, 11651);
    const Schedule schedule =
        MakeSchedule(found, {.oneOffs = {{19, 56190}}, .afterOneOff = AfterOneOff::KeepTerm});
    // Row 19 is month 20, the first after the one-off in month 19 and so the first with the recast
    // payment. That payment is 104.86, one cent above the interest, where the nearest cent would
    // repay nothing.
    EXPECT_EQ(schedule.rows[19].interest, 10485);
    EXPECT_EQ(schedule.rows[19].payment, 10486);
    // From the same decimal calculation as the worked examples.
    EXPECT_EQ(schedule.rows.size(), 458u);
    // The payment raised by a cent is more than the term needs, so the loan ends in month 458 of
    // 480, with 20.30 left to pay.
    EXPECT_EQ(schedule.rows.back().payment, 2030);

    // Loans like it, each with a one-off early in its term, where the nearest
    // cent can come to the month's interest.
    RandomPlans source(35);
    int recast = 0;
    for (int i = 0; i < 20000; ++i) {
        const ScheduleLoan loan = source.HighRateLongLoan();
        if (loan.payment <= MonthlyInterest(loan.loan, loan.annualRatePercent)) continue;
        // The one-off comes by month 120 and the term is at least 300 months, so at least 180
        // months remain to spread the recast payment over.
        const ExtraPlan plan{.oneOffs = {source.EarlyOneOff(loan)},
                             .afterOneOff = AfterOneOff::KeepTerm};
        SCOPED_TRACE(::testing::Message()
                     << loan.loan << " at " << loan.annualRatePercent << "% over " << loan.months
                     << ", " << plan.oneOffs[0].amount << " in month " << plan.oneOffs[0].month);
        const Schedule schedule = MakeSchedule(loan, plan);
        Cents balance = loan.loan;
        for (const ScheduleRow& row : schedule.rows) {
            // Strictly less, where the test over random plans lets the balance stand still: a
            // month that repaid nothing would fail here.
            ASSERT_LT(row.balance, balance) << "month " << row.month;
            balance = row.balance;
        }
        ASSERT_EQ(balance, 0);
        ASSERT_LE(schedule.rows.size(), static_cast<size_t>(loan.months));
        ++recast;
    }
    // Guards against the test passing on too few cases, since loans whose payment does not exceed
    // the first interest are skipped without a failure.
    EXPECT_GT(recast, 15000);
}

TEST(ExtraPayments, NoExtraTakesTheBalanceBelowZero) {
    // 1000 at 12% over 12 months (88.85) with 5 a month extra: one-offs of 2000.01
    // in month 3 pay only the 750.92 left after that month's payment, and the
    // schedule ends there.
    const ScheduleLoan loan = LoanOf(1000, 12, 12);
    // The two one-offs of month 3 are added together, and the 5.00 monthly extra falls in that
    // month as well, so far more is offered than is owed.
    const Schedule schedule =
        MakeSchedule(loan, {.monthlyExtra = 500, .oneOffs = {{3, 200000}, {3, 1}}});
    // The balance after each month's extra is 916.15 and then 831.46. Month 3 takes 8.31 of
    // interest and 80.54 of principal, which leaves 750.92 for the extras to clear, so there are
    // three rows and not twelve.
    ASSERT_EQ(schedule.rows.size(), 3u);
    EXPECT_EQ(schedule.rows[2].payment, loan.payment);
    EXPECT_EQ(schedule.rows[2].extra, 75092);
    EXPECT_EQ(schedule.rows[2].balance, 0);
}

// The loan is written out with a payment of 500.00, not the 88.85 that LoanOf would work out, so
// that the third payment is larger than the debt.
TEST(ExtraPayments, ThePaymentThatCoversWhatIsOwedLeavesNoExtra) {
    // 500 a month on 1000 at 12% with 1 a month extra: 509.00 and then 13.09 are
    // left after the first two months; the third pays 13.09 with its 0.13 of
    // interest, and nothing beyond it.
    const Schedule schedule = MakeSchedule({100000, 12, 12, 50000}, {.monthlyExtra = 100});
    ASSERT_EQ(schedule.rows.size(), 3u);
    EXPECT_EQ(schedule.rows[1].balance, 1309);
    EXPECT_EQ(schedule.rows[2].payment, 1322);
    EXPECT_EQ(schedule.rows[2].extra, 0);
}

// ---- Dates --------------------------------------------------------------------

TEST(PaymentDates, KeepTheFirstDayClampedToEachMonth) {
    // This is month 1. The 31st shows whether later dates are clamped from the first day or from
    // the date before: month 2 is 29 February, yet month 3 is back on the 31st.
    const year_month_day first = 2024y / 1 / 31;
    const struct {
        int32_t month;
        year_month_day date;
    } cases[] = {
        {1, 2024y / 1 / 31},  {2, 2024y / 2 / 29},   {3, 2024y / 3 / 31},
        {4, 2024y / 4 / 30},  {12, 2024y / 12 / 31}, {14, 2025y / 2 / 28},
        {15, 2025y / 3 / 31}, {50, 2028y / 2 / 29},  {1200, 2123y / 12 / 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        EXPECT_EQ(PaymentDate(first, c.month), c.date);
        // PaymentMonthOf undoes PaymentDate, also where the day was clamped.
        EXPECT_EQ(PaymentMonthOf(first, c.date), c.month);
    }
    // The day does not matter, only the calendar month: 1 March comes before the payment of the
    // 31st but still belongs to month 3. A date in the month before the first payment gives 0 and
    // is not raised to 1.
    EXPECT_EQ(PaymentMonthOf(first, 2024y / 3 / 1), 3);
    EXPECT_EQ(PaymentMonthOf(first, 2023y / 12 / 31), 0);
}

TEST(PaymentDates, RowsCarryTheirDatesAndTheYearsFollowTheCalendar) {
    // 10000 at 7.5% over 36 months from 31 August 2024; the yearly interest is
    // from the same decimal calculation as the worked examples.
    const ScheduleLoan loan = LoanOf(10000, 7.5, 36);
    const PlannedSchedule planned = MakePlannedSchedule(loan, {.firstPayment = 2024y / 8 / 31});
    const Schedule& schedule = planned.schedule;
    EXPECT_EQ(schedule.rows[0].date, 2024y / 8 / 31);
    EXPECT_EQ(schedule.rows[1].date, 2024y / 9 / 30);
    EXPECT_EQ(schedule.rows[6].date, 2025y / 2 / 28);
    EXPECT_EQ(planned.payoff.date, 2027y / 7 / 31);

    // With dates the subtotals follow calendar years, so the first and last may be short: August
    // to December 2024 is 5 rows, then 12 and 12, and January to July 2027 is 7, which makes 36.
    const std::vector<ScheduleTotals> years = YearlySubtotals(schedule);
    const struct {
        int32_t year, firstMonth, lastMonth;
        Cents interest, balance;
    } expected[] = {
        {2024, 1, 5, 29687, 874157},
        {2025, 6, 17, 54759, 555644},
        {2026, 18, 29, 30032, 212404},
        {2027, 30, 36, 5343, 0},
    };
    // Fatal, as the loop below indexes both lists together.
    ASSERT_EQ(years.size(), std::size(expected));
    for (size_t i = 0; i < years.size(); ++i) {
        SCOPED_TRACE(expected[i].year);
        EXPECT_EQ(years[i].year, expected[i].year);
        EXPECT_EQ(years[i].firstMonth, expected[i].firstMonth);
        EXPECT_EQ(years[i].lastMonth, expected[i].lastMonth);
        EXPECT_EQ(years[i].interest, expected[i].interest);
        EXPECT_EQ(years[i].balance, expected[i].balance);
    }
}

TEST(PaymentDates, AScheduleStartsFromTheYear1ToTheYear9899) {
    // Each end of the accepted range stands beside the first date outside it. The two dates of 29
    // February show that the day must also exist in its year.
    const struct {
        year_month_day date;
        bool accepted;
    } cases[] = {
        {0y / 12 / 31, false},  {1y / 1 / 1, true},     {9899y / 12 / 31, true},
        {9900y / 1 / 1, false}, {2024y / 2 / 29, true}, {2023y / 2 / 29, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.date.year()) << "-"
                                          << static_cast<unsigned>(c.date.month()) << "-"
                                          << static_cast<unsigned>(c.date.day()));
        EXPECT_EQ(IsFirstPaymentDate(c.date), c.accepted);
    }
    // A hundred years from the last day accepted still end in a four-digit year.
    EXPECT_NO_THROW(
        MakeSchedule(LoanOf(100000, 8.75, kMaxScheduleMonths), {.firstPayment = 9899y / 12 / 31}));
    // The last of 1200 payments falls 1199 months after the first, which is 99 years and 11
    // months. That leads to November 9999, where the 31st is clamped to the 30th.
    EXPECT_EQ(PaymentDate(9899y / 12 / 31, kMaxScheduleMonths), 9999y / 11 / 30);
}

// ---- Plans that cannot apply ------------------------------------------------------

TEST(ExtraPayments, PlansThatCannotApplySayWhichInputAndWhy) {
    using Input = PlanError::Input;
    using Problem = PlanError::Problem;
    const struct {
        const char* name;
        ExtraPlan plan;
        Input input;
        Problem problem;
    } cases[] = {
        {"31 February",
         {.firstPayment = 2024y / 2 / 31},
         Input::FirstPayment,
         Problem::NoFirstPaymentDate},
        {"year 9900",
         {.firstPayment = 9900y / 1 / 1},
         Input::FirstPayment,
         Problem::NoFirstPaymentDate},
        {"year 0", {.firstPayment = 0y / 1 / 1}, Input::FirstPayment, Problem::NoFirstPaymentDate},
        {"negative monthly", {.monthlyExtra = -1}, Input::MonthlyExtra, Problem::NegativeExtra},
        {"huge monthly",
         {.monthlyExtra = 1'000'000'000'000'000},
         Input::MonthlyExtra,
         Problem::ExtraTooLarge},
        {"from month 0",
         {.monthlyExtraFrom = 0},
         Input::MonthlyExtraFrom,
         Problem::ExtraBeforeMonth1},
        {"from the month after the term",
         {.monthlyExtra = 100, .monthlyExtraFrom = 361},
         Input::MonthlyExtraFrom,
         Problem::ExtraAfterTerm},
        {"from past the term without an extra",
         {.monthlyExtraFrom = 1200},
         Input::MonthlyExtraFrom,
         Problem::ExtraAfterTerm},
        {"month past the term",
         {.oneOffs = {{1, 100}, {361, 100}}},
         Input::OneOff,
         Problem::OneOffOutsideTerm},
        {"month 0", {.oneOffs = {{0, 100}}}, Input::OneOff, Problem::OneOffOutsideTerm},
        {"negative one-off", {.oneOffs = {{12, -100}}}, Input::OneOff, Problem::NegativeExtra},
    };
    // With a term of 360 months, the 361 in the cases is the first month outside it.
    const ScheduleLoan loan = LoanOf(100000, 8.75, 360);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // A plan must be refused before any schedule is returned. The failure after this call
            // does not end the test, so the remaining cases still run.
            MakeSchedule(loan, c.plan);
            ADD_FAILURE() << "a schedule was made";
        } catch (const PlanError& error) {
            EXPECT_EQ(error.input, c.input);
            EXPECT_EQ(error.problem, c.problem);
            if (c.problem == Problem::OneOffOutsideTerm) {
                // The error carries the month it refuses. In the case with two one-offs the first
                // is valid and the second is in month 361, so the last entry is the one to be
                // named.
                EXPECT_EQ(error.month, c.plan.oneOffs.back().month);
                EXPECT_EQ(error.term, 360);
            }
            if (c.problem == Problem::ExtraAfterTerm) {
                EXPECT_EQ(error.month, c.plan.monthlyExtraFrom);
                EXPECT_EQ(error.term, 360);
            }
        }
    }
}

// ---- The what-if table --------------------------------------------------------------

TEST(WhatIf, StepsScaleWithTheLoan) {
    // In these cases the extras are 0, 1, 2, 4, 6, 10 and 20 times a step. The step is the largest
    // 1, 2 or 5 times a power of ten within a 2000th of the loan, and at least 100 cents. For
    // 250,000.00 a 2000th is 125.00, so the step is 100.00; for 19,999.99 it is just under 10.00,
    // so the step is 5.00.
    const struct {
        Cents loan;
        std::array<Cents, kWhatIfRows> extras;
    } cases[] = {
        {10000000, {0, 5000, 10000, 20000, 30000, 50000, 100000}},
        {25000000, {0, 10000, 20000, 40000, 60000, 100000, 200000}},
        {4000000, {0, 2000, 4000, 8000, 12000, 20000, 40000}},
        {100000, {0, 100, 200, 400, 600, 1000, 2000}},
        {1, {0, 100, 200, 400, 600, 1000, 2000}},
        // Each side of a power of ten, of five and of two times one.
        {2000000, {0, 1000, 2000, 4000, 6000, 10000, 20000}},
        {1999999, {0, 500, 1000, 2000, 3000, 5000, 10000}},
        {20000000, {0, 10000, 20000, 40000, 60000, 100000, 200000}},
        {19999999, {0, 5000, 10000, 20000, 30000, 50000, 100000}},
        {1000000, {0, 500, 1000, 2000, 3000, 5000, 10000}},
        {999999, {0, 200, 400, 800, 1200, 2000, 4000}},
        {400000, {0, 200, 400, 800, 1200, 2000, 4000}},
        {399999, {0, 100, 200, 400, 600, 1000, 2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loan);
        EXPECT_EQ(WhatIfExtras(c.loan), c.extras);
    }
}

TEST(WhatIf, EachRowIsThePlanWithThatMonthlyExtra) {
    const ScheduleLoan loan = LoanOf(100000, 8.75, 360);
    const ExtraPlan plan{.firstPayment = 2025y / 1 / 1,
                         .monthlyExtra = 12345,
                         .monthlyExtraFrom = 13,
                         .oneOffs = {{24, 500000}}};
    const std::vector<WhatIfRow> table = WhatIfTable(loan, plan);
    ASSERT_EQ(table.size(), static_cast<size_t>(kWhatIfRows));
    // Savings are measured against the loan with no extras at all, not against the table's first
    // row. With a one-off in the plan, even the row with a monthly extra of 0 can save interest.
    const Schedule plain = MakeSchedule(loan);
    for (const WhatIfRow& row : table) {
        SCOPED_TRACE(row.monthlyExtra);
        ExtraPlan expected = plan;
        // The table puts its own amounts in place of the plan's 123.45 a month and keeps the date,
        // the starting month and the one-off.
        expected.monthlyExtra = row.monthlyExtra;
        const PlannedSchedule planned = MakePlannedSchedule(loan, expected);
        EXPECT_EQ(row.payoffMonth, planned.payoff.month);
        EXPECT_EQ(row.payoffDate, planned.payoff.date);
        EXPECT_EQ(row.term.years * 12 + row.term.months, row.payoffMonth);
        EXPECT_EQ(row.totalInterest, planned.schedule.totals.interest);
        EXPECT_EQ(row.interestSaved, plain.totals.interest - row.totalInterest);
        // The first row has none before it. For the others, &row - 1 is the previous row, because
        // a vector's elements lie side by side.
        if (&row != &table.front()) {
            EXPECT_LT(row.payoffMonth, (&row - 1)->payoffMonth);
            EXPECT_GT(row.interestSaved, (&row - 1)->interestSaved);
        }
    }
    // The worked example's 200 a month from month 13 is the table's fourth row
    // without the one-off: 195 months, 16 years 3 months.
    const std::vector<WhatIfRow> withoutOneOff = WhatIfTable(loan, {.monthlyExtraFrom = 13});
    // On a loan of 100,000.00 the step is 50.00, and the fourth row is four steps, 200.00.
    EXPECT_EQ(withoutOneOff[3].monthlyExtra, 20000);
    EXPECT_EQ(withoutOneOff[3].payoffMonth, 195);
    EXPECT_EQ(withoutOneOff[3].term.years, 16);
    EXPECT_EQ(withoutOneOff[3].term.months, 3);
    EXPECT_EQ(withoutOneOff[3].interestSaved, 9408392);
    // With no one-off, the row with a monthly extra of 0 is the plain schedule, so nothing is
    // saved.
    EXPECT_EQ(withoutOneOff[0].interestSaved, 0);
}

}  // namespace
}  // namespace engine
