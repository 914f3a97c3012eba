// The repayment schedule: cents, the last payment, totals and yearly
// subtotals, the loans that have no schedule, and which loan a grid cell is.

#include <gtest/gtest.h>

#include <numeric>

#include "engine/fpu_guard.h"
#include "engine/spread.h"

namespace engine {
namespace {

// Expected figures from an independent decimal calculation of the same rules.
struct ScheduleCase {
    // Becomes part of the test's name, so it must stay unique among the cases even after its
    // spaces turn into underscores.
    const char* name;
    double loan;
    const char* rate;
    int32_t months;
    // Whole cents: 78670 is 786.70. Integers let the test compare for equality and add up rows
    // without rounding.
    Cents payment;
    size_t rows;
    Cents firstInterest;
    Cents lastPayment;
    Cents lastInterest;
    Cents totalPaid;
};

// In the zero rate case 1000.00 / 3 rounds down to 333.33, two payments leave 333.34, and the last
// one takes it. Over 999 months the fraction of a cent lost in the payment compounds, so the last
// payment is 878.82 against the usual 729.68.
const ScheduleCase kScheduleCases[] = {
    {"thirty years", 100000, "8.75", 360, 78670, 360, 72917, 78767, 570, 28321297},
    {"999 months", 100000, "8.75", 999, 72968, 999, 72917, 87882, 636, 72909946},
    {"two trillion", 2e12, "6", 360, 1199101050306, 360, 1000000000000, 1199101049831, 5965676865,
     431676378109685},
    {"one month", 1000, "12", 1, 101000, 1, 1000, 101000, 1000, 101000},
    {"zero rate", 1000, "0", 3, 33333, 3, 0, 33334, 0, 100000},
    {"one year", 1000, "18", 12, 9168, 12, 1500, 9166, 135, 110014},
};

class ScheduleRules : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleRules, RepaysInCentsWithTheLastPaymentAdjusted) {
    const ScheduleCase& c = GetParam();
    const double rate = std::stod(c.rate);
    // The same chain the other tests use: PaymentLoan works out the level payment in doubles,
    // RoundedLoan turns the amounts into cents, and MakeSchedule then works from those cents.
    const ScheduleLoan loan = RoundedLoan(PaymentLoan(c.loan, rate, c.months));
    // Stops here on a mismatch, because a different payment would shift the figures that follow
    // and bury the cause.
    ASSERT_EQ(loan.payment, c.payment);
    const Schedule schedule = MakeSchedule(loan);

    // Must be an ASSERT: front() and back() below are undefined on an empty vector.
    ASSERT_EQ(schedule.rows.size(), c.rows);
    EXPECT_EQ(schedule.rows.front().interest, c.firstInterest);
    EXPECT_EQ(schedule.rows.back().payment, c.lastPayment);
    EXPECT_EQ(schedule.rows.back().interest, c.lastInterest);
    EXPECT_EQ(schedule.rows.back().balance, 0);
    EXPECT_EQ(schedule.totals.payment, c.totalPaid);

    // Every row adds up, every month but the last pays the payment, and the
    // running figures carry from row to row.
    Cents balance = loan.loan;
    Cents interest = 0;
    for (const ScheduleRow& row : schedule.rows) {
        SCOPED_TRACE(row.month);
        EXPECT_EQ(row.payment, row.interest + row.principal);
        // Interest is due on the balance before this month's principal comes off, so this check
        // has to precede the subtraction.
        EXPECT_EQ(row.interest, MonthlyInterest(balance, rate));
        balance -= row.principal;
        interest += row.interest;
        EXPECT_EQ(row.balance, balance);
        EXPECT_EQ(row.cumulativeInterest, interest);
        // Recognises the last row by its address, which works only because the loop binds a
        // reference and not a copy.
        if (&row != &schedule.rows.back()) {
            EXPECT_EQ(row.payment, loan.payment);
        }
    }
    EXPECT_EQ(schedule.totals.principal, loan.loan);
    EXPECT_EQ(schedule.totals.interest, interest);
    // With the one year case: 1000.00 lent plus 100.14 interest makes the 1100.14 paid.
    EXPECT_EQ(schedule.totals.payment, loan.loan + interest);
    EXPECT_EQ(schedule.totals.lastMonth, static_cast<int32_t>(c.rows));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleRules, ::testing::ValuesIn(kScheduleCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "thirty years" becomes "thirty_years".
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The level payment of 100,000 over 360 months as the rate falls towards 0:
// figures from an independent decimal calculation (600 digits) of
// loan x i / (1 - (1 + i)^-360), i being the rate / 1200.
TEST(PaymentLoan, TendsToTheRateZeroPaymentAsTheRateFalls) {
    struct Case {
        double rate;
        double payment;
        Cents cents;
    };
    // At 1e-13 and below, i is too small to change 1 + i in a double, so the formula evaluated as
    // written would give 0 / 0. The rows from 1e-10 upwards check that the payment then rises
    // smoothly from the limit.
    const Case cases[] = {
        {1e-300, 277.77777777777778, 27778}, {1e-100, 277.77777777777778, 27778},
        {1e-20, 277.77777777777778, 27778},  {1e-16, 277.77777777777778, 27778},
        {1e-15, 277.77777777777782, 27778},  {1e-13, 277.77777777778196, 27778},
        {1e-10, 277.77777778195602, 27778},  {1e-6, 277.77781956018727, 27778},
        {0.001, 277.81956226850157, 27782},  {0.01, 278.19581018267838, 27820},
        {0.1, 281.97685051064594, 28198},    {1, 321.63952044647000, 32164},
    };
    const double limit = 100000.0 / 360;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const SpreadLoan loan = PaymentLoan(100000, c.rate, 360);
        // A relative 1e-15 is about 2.8e-13 here, some five steps between neighbouring doubles.
        EXPECT_NEAR(loan.payment, c.payment, c.payment * 1e-15);
        // Above the payment at no rate, by less than 360 months' interest on it.
        EXPECT_GE(loan.payment, limit);
        // For a rate of 1 the bound is 277.78 x 1.3 = 361.11, above the payment of 321.64.
        EXPECT_LE(loan.payment, limit * (1 + 360 * c.rate / 1200));
        const Schedule schedule = MakeSchedule(RoundedLoan(loan));
        EXPECT_EQ(schedule.loan.payment, c.cents);
        ASSERT_EQ(schedule.rows.size(), 360u);
        if (c.cents == 27778) {
            // At these rates a month's interest is below a hundredth of a cent and rounds to 0, so
            // 359 payments of 277.78 leave 276.98 for the last.
            EXPECT_EQ(schedule.rows.back().payment, 10000000 - 359 * 27778);
        }
    }
}

TEST(Schedule, EndsEarlyWhenThePaymentCoversWhatIsOwed) {
    // 500 a month on 1000 at 12%: 500, 500, then the 15.10 left with its interest.
    const Schedule schedule = MakeSchedule({100000, 12, 12, 50000});
    // The term allows 12 months, but the schedule stops as soon as the balance is 0.
    ASSERT_EQ(schedule.rows.size(), 3u);
    EXPECT_EQ(schedule.rows[0].interest, 1000);
    EXPECT_EQ(schedule.rows[1].interest, 510);
    // The second month repays 50000 - 510 = 49490 of the 51000 owed, leaving 1510. Its interest of
    // 15.1 rounds to 15, which makes 1525.
    EXPECT_EQ(schedule.rows[2].payment, 1525);
    EXPECT_EQ(schedule.rows[2].balance, 0);
}

TEST(Schedule, ALastPaymentBelowThePaymentWhenThePaymentWasRoundedUp) {
    // 1000 over 3 months at no interest at 333.34: the last pays 333.32.
    const Schedule schedule = MakeSchedule({100000, 0, 3, 33334});
    ASSERT_EQ(schedule.rows.size(), 3u);
    // The opposite of the zero rate case, where the payment was rounded down and the last one is
    // larger: 100000 - 2 x 33334 = 33332.
    EXPECT_EQ(schedule.rows[2].payment, 33332);
}

TEST(MonthlyInterest, RoundsHalfACentAwayFromZeroOnTheDecimalRate) {
    struct Case {
        Cents balance;
        double rate;
        Cents interest;
    };
    // Interest is balance x rate / 1200, rounded once. Rounding in two stages would take 0.45 to
    // 0.5 and then to 1 cent instead of 0. A negative balance mirrors the positive one, so -1.5
    // gives -2.
    const Case cases[] = {
        {200, 9, 2},      // 1.5 cents: 9 / 1200 is not exact in binary
        {100, 6, 1},      // 0.5 cents
        {300, 1.8, 0},    // 0.45 cents
        {1, 599.999, 0},  // 0.49999 cents
        {1000, 0.6, 1},   // 0.5 cents
        {10000000, 8.75, 72917},
        {-200, 9, -2},
        {123456789, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(MonthlyInterest(c.balance, c.rate), c.interest);
    }
}

TEST(RoundedLoan, RoundsAmountsLikeTheirTextsAndStartsEveryBegunMonth) {
    struct Case {
        double loan, months, payment;
        Cents loanCents;
        int32_t wholeMonths;
        Cents paymentCents;
    };
    // Terms are rounded to two decimals first and only then up to a whole month: 257.68 gives 258,
    // but 360.00089 stays 360 and 0.004 becomes 0. An exact half such as 0.125 goes away from
    // zero, to 13 cents, while 1.005 is stored slightly below its decimal value and gives 100.
    const Case cases[] = {
        {99999.948, 360, 786.7, 9999995, 360, 78670},
        {100000, 360.00089, 786.7004, 10000000, 360, 78670},  // the grid shows 360.00
        {100000, 257.68, 0.125, 10000000, 258, 13},
        {1.005, 127.11, 1.015, 100, 128, 101},  // as their texts: $1.00 and $1.01
        {-0.125, 0.004, 0, -13, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loan);
        const ScheduleLoan loan = RoundedLoan({c.loan, 8.75, c.months, c.payment});
        EXPECT_EQ(loan.loan, c.loanCents);
        EXPECT_EQ(loan.months, c.wholeMonths);
        EXPECT_EQ(loan.payment, c.paymentCents);
    }
    // Amounts this large are refused during rounding, before a schedule is asked for. It applies
    // to the loan and the payment alike, and to negative amounts by their size.
    EXPECT_THROW(RoundedLoan({1e13, 8.75, 360, 1}), NotRepaidError);
    EXPECT_THROW(RoundedLoan({1000, 8.75, 360, -1e13}), NotRepaidError);
}

TEST(Schedule, LoansThatAreNotRepaidSayWhy) {
    struct Case {
        ScheduleLoan loan;
        NotRepaidReason reason;
    };
    // The first month's interest on 100,000 at 8.75 is 729.17, so a payment of exactly 729.17
    // repays nothing and the balance never falls. At rate 0 a payment of 0 fails for the same
    // reason.
    const Case cases[] = {
        {{10000000, 8.75, 0, 78670}, NotRepaidReason::NoTerm},
        {{10000000, 8.75, -12, 78670}, NotRepaidReason::NoTerm},
        {{10000000, -5, 360, 78670}, NotRepaidReason::NegativeRate},
        {{0, 8.75, 360, 78670}, NotRepaidReason::NoLoan},
        {{-400000, 8.75, 360, 78670}, NotRepaidReason::NoLoan},
        {{10000000, 8.75, 360, 72917}, NotRepaidReason::PaymentTooSmall},  // equal
        {{10000000, 8.75, 360, 56170}, NotRepaidReason::PaymentTooSmall},
        {{10000000, 0, 360, 0}, NotRepaidReason::PaymentTooSmall},
        {{10000000, 8.75, 1201, 78670}, NotRepaidReason::TooLong},
        {{10000000, 2e7, 360, 78670}, NotRepaidReason::RateTooLarge},
        {{500000000000000, 6, 360, 299775262576400}, NotRepaidReason::AmountsTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        // A try block instead of EXPECT_THROW, because the reason inside the error has to be read
        // as well as its type.
        try {
            MakeSchedule(c.loan);
            ADD_FAILURE() << "a schedule was made";
        } catch (const NotRepaidError& error) {
            EXPECT_EQ(error.reason(), c.reason);
        }
    }
}

TEST(YearlySubtotals, SumTwelveMonthsAndKeepTheYearEndFigures) {
    const Schedule schedule = MakeSchedule(RoundedLoan(PaymentLoan(1000, 18, 30)));
    const std::vector<ScheduleTotals> years = YearlySubtotals(schedule);
    // Thirty months make two full years and a last one of six months, 25 to 30. The ASSERT
    // protects the indexing of years[2] below.
    ASSERT_EQ(years.size(), 3u);
    EXPECT_EQ(years[0].firstMonth, 1);
    EXPECT_EQ(years[0].lastMonth, 12);
    EXPECT_EQ(years[2].firstMonth, 25);
    EXPECT_EQ(years[2].lastMonth, 30);
    Cents paid = 0;
    for (const ScheduleTotals& year : years) {
        // Months count from 1 and rows from 0, so the third year covers the half-open row range 24
        // to 30, and last - 1 is its closing month.
        const auto first = schedule.rows.begin() + (year.firstMonth - 1);
        const auto last = schedule.rows.begin() + year.lastMonth;
        // The start value is Cents{0} because std::accumulate sums in the type of its start value;
        // a plain 0 would add up in int.
        EXPECT_EQ(year.interest, std::accumulate(first, last, Cents{0}, [](Cents sum, auto& row) {
                      return sum + row.interest;
                  }));
        EXPECT_EQ(year.payment, year.interest + year.principal);
        // Balance and cumulative interest are taken from the year's last row, not summed as
        // interest and payment are.
        EXPECT_EQ(year.balance, (last - 1)->balance);
        EXPECT_EQ(year.cumulativeInterest, (last - 1)->cumulativeInterest);
        paid += year.payment;
    }
    EXPECT_EQ(paid, schedule.totals.payment);
    EXPECT_EQ(years[2].balance, 0);
}

TEST(MoneyText, WritesCentsWithTheRegionalSettings) {
    RegionalSettings euro;
    euro.decimalSeparator = ',';
    euro.thousandSeparator = '.';
    euro.currencySymbol = "EUR";
    euro.positiveCurrencyFormat = 3;
    EXPECT_EQ(MoneyText(28321297, RegionalSettings::UnitedStates()), "$283,212.97");
    EXPECT_EQ(MoneyText(431676378109685, RegionalSettings::UnitedStates()),
              "$4,316,763,781,096.85");
    // Amounts below one unit keep a leading zero and two decimals. Format 3 puts the symbol after
    // the number with a space.
    EXPECT_EQ(MoneyText(5, euro), "0,05 EUR");
    EXPECT_EQ(MoneyText(0, RegionalSettings::UnitedStates()), "$0.00");
}

// ---- The loan of a grid cell --------------------------------------------------

// What the grid shows for a cell's calculated value, as the calculators write it.
std::string ShownValue(int mode, const SpreadLoan& loan, int column, const RegionalSettings& rs) {
    switch (mode) {
        case 0:
            return " " + CurrencyText(loan.payment, 2, 10, rs);
        case 1:
            return " " + CurrencyText(loan.loan, 0, 10, rs);
        case 2:
            return " " + FixedText(loan.annualRatePercent, 5, 3, rs) + "%";
        default:
            // Column 1 of the term grid has no leading space, unlike its other columns and the
            // other modes, which is why the column is passed in.
            return (column == 1 ? "" : " ") + FixedText(loan.months, 5, 2, rs);
    }
}

// The defaults: loan 100000, rate 8.75, term 360, payment 786.7, both step
// choices at index 3 (steps 1000, 1/2 and 75).
Spread DefaultSpread(Mode mode) {
    // Only the mode is set, so the figures expected in the tests below rest on the default values
    // of SpreadInputs and must change along with them.
    SpreadInputs inputs;
    inputs.mode = mode;
    return Calculate(inputs);
}

class CellLoans : public ::testing::TestWithParam<Mode> {};

TEST_P(CellLoans, EveryBodyCellIsTheLoanItShows) {
    const Spread spread = DefaultSpread(GetParam());
    const RegionalSettings rs = RegionalSettings::UnitedStates();
    const GridTexts texts = FormatSpread(spread, rs);
    for (int column = 1; column < kColumns; ++column)
        for (int row = 1; row < kRows; ++row) {
            SCOPED_TRACE(::testing::Message() << "cell " << column << ", " << row);
            // CellLoan takes column then row, while the texts are indexed row then column. Both
            // loops start at 1 to leave out the headers.
            const SpreadLoan loan = CellLoan(spread, column, row);
            EXPECT_EQ(ShownValue(IndexOf(GetParam()), loan, column, rs), texts[row][column]);
        }
}

// The cell's value is exactly what its formula gives for the cell's other
// three values, unrounded, and those are the axes' steps from the inputs.
TEST_P(CellLoans, EveryBodyCellIsItsAxesAndItsFormulaEvaluatedAfresh) {
    const Mode mode = GetParam();
    const Spread spread = DefaultSpread(mode);
    const ModeDescription& described = Describe(mode);
    const auto value = [](const SpreadLoan& loan, Edit edit) {
        return edit == Edit::Loan       ? loan.loan
               : edit == Edit::Interest ? loan.annualRatePercent
               : edit == Edit::Term     ? loan.months
                                        : loan.payment;
    };
    // Recomputes a header value from the inputs: the axis's centre value moved by offset steps,
    // negative before the centre and positive after it.
    const auto axis = [&](const Axis& axis, int itemIndex, int offset) {
        return AxisValue(InputValue(spread.inputs.values, axis.centre),
                         IncrementStep(axis.step, itemIndex), offset);
    };
    for (int column = 1; column < kColumns; ++column)
        for (int row = 1; row < kRows; ++row) {
            SCOPED_TRACE(::testing::Message() << "cell " << column << ", " << row);
            const SpreadLoan loan = CellLoan(spread, column, row);
            // Compared for exact equality, so a cell must get its header value by the same
            // arithmetic and not from the rounded text shown in the grid.
            EXPECT_EQ(value(loan, described.rows.centre),
                      axis(described.rows, spread.inputs.rowStep, row - kCentreRow));
            EXPECT_EQ(value(loan, described.columns.centre),
                      axis(described.columns, spread.inputs.columnStep, column - kCentreColumn));
            // The third value lies on neither axis and is the same input for the whole grid.
            EXPECT_EQ(value(loan, described.shared),
                      InputValue(spread.inputs.values, described.shared));
            // The formulas are called directly here, so flags left by earlier arithmetic are
            // cleared first, lest they count against this calculation.
            fpu::ClearStaleFlags();
            // Not used in Term mode, where the months are the calculated value and may have a
            // fraction.
            const auto months = static_cast<int32_t>(loan.months);
            switch (mode) {
                case Mode::Payment:
                    // This formula takes the monthly rate, so the annual percentage is converted
                    // first; LoanAmount and TermMonths take the annual one.
                    EXPECT_EQ(loan.payment, MonthlyPayment(months, loan.loan,
                                                           MonthlyRate(loan.annualRatePercent)));
                    break;
                case Mode::Loan:
                    EXPECT_EQ(loan.loan, LoanAmount(months, loan.annualRatePercent, loan.payment));
                    break;
                case Mode::Rate:
                    EXPECT_EQ(loan.annualRatePercent,
                              InterestRate(months, loan.loan, loan.payment));
                    break;
                case Mode::Term:
                    EXPECT_EQ(loan.months,
                              TermMonths(loan.loan, loan.payment, loan.annualRatePercent));
                    break;
            }
        }
}

// One instantiation runs both CellLoans tests for the modes in kModes.
INSTANTIATE_TEST_SUITE_P(Modes, CellLoans, ::testing::ValuesIn(kModes));

TEST(CellLoan, TakesTheOtherValuesFromTheHeadersAndTheSharedInput) {
    struct Case {
        Mode mode;
        int column, row;
        SpreadLoan expected;  // all but the calculated value
    };
    // The 0 in each row stands in the calculated value's place and is skipped below. In the Loan
    // case, cell 7, 11 lies three columns and five rows past the centre: 8.75 + 3 x 0.5 = 10.25
    // and 786.7 + 5 x 75 = 1161.7.
    const Case cases[] = {
        {Mode::Payment, 1, 1, {95000, 7.25, 360, 0}},
        {Mode::Loan, 7, 11, {0, 10.25, 360, 1161.7}},
        {Mode::Rate, 1, 11, {105000, 0, 360, 561.7}},
        {Mode::Term, 7, 1, {95000, 8.75, 0, 1011.7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IndexOf(c.mode));
        const SpreadLoan loan = CellLoan(DefaultSpread(c.mode), c.column, c.row);
        if (c.mode != Mode::Loan) {
            // Allows a few units in the last place, since a decimal such as 1161.7 reached by
            // adding steps need not equal its literal bit for bit.
            EXPECT_DOUBLE_EQ(loan.loan, c.expected.loan);
        }
        if (c.mode != Mode::Rate) {
            EXPECT_DOUBLE_EQ(loan.annualRatePercent, c.expected.annualRatePercent);
        }
        if (c.mode != Mode::Term) {
            EXPECT_DOUBLE_EQ(loan.months, c.expected.months);
        }
        if (c.mode != Mode::Payment) {
            EXPECT_DOUBLE_EQ(loan.payment, c.expected.payment);
        }
    }
}

TEST(CellLoan, TheCentreOfThePaymentGridIsTheLoanOfTheInputs) {
    const Spread spread = DefaultSpread(Mode::Payment);
    const SpreadLoan centre = CellLoan(spread, kCentreColumn, kCentreRow);
    EXPECT_EQ(centre.payment, spread.result);
    EXPECT_EQ(centre.TotalPaid(), spread.totalPaid);
    // Reaches the payment without the grid. Exact equality means a schedule made from the inputs
    // and one made from the centre cell start from the same loan.
    const SpreadLoan inputs = PaymentLoan(100000, 8.75, 360);
    EXPECT_EQ(inputs.payment, centre.payment);
}

TEST(CellLoan, ATermCellThatDoesNotRepayHasNoSchedule) {
    // Column 1 of the term grid pays 561.70, below the 729.17 of the first month's interest.
    const SpreadLoan loan = CellLoan(DefaultSpread(Mode::Term), 1, kCentreRow);
    // A term of 0 marks a cell that never repays. RoundedLoan keeps it as 0 months, and
    // MakeSchedule then refuses it.
    EXPECT_EQ(loan.months, 0);
    EXPECT_THROW(MakeSchedule(RoundedLoan(loan)), NotRepaidError);
}

}  // namespace
}  // namespace engine
