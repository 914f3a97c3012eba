// The four calculators driven through a recording form: what they write, in
// which order, and what a failure leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <set>
#include <utility>

#include "recording_form.h"

namespace engine::testing {
namespace {

using Kind = Event::Kind;

// Full grids for the defaults: loan 100000, rate 8.75, term 360, payment 786.7,
// every increment at index 3 (steps 1000, 1/2 and 75), United States settings.
const Grid kPaymentGrid{{
    {" Loan / Rate", "  7.25%", "  7.75%", "  8.25%", "  8.75%", "  9.25%", "  9.75%", "  10.25%"},
    {" $95,000", " $648.07", " $680.59", " $713.70", " $747.37", " $781.54", " $816.20",
     " $851.30"},
    {" $96,000", " $654.89", " $687.76", " $721.22", " $755.23", " $789.77", " $824.79",
     " $860.26"},
    {" $97,000", " $661.71", " $694.92", " $728.73", " $763.10", " $798.00", " $833.38",
     " $869.22"},
    {" $98,000", " $668.53", " $702.08", " $736.24", " $770.97", " $806.22", " $841.97",
     " $878.18"},
    {" $99,000", " $675.35", " $709.25", " $743.75", " $778.83", " $814.45", " $850.56",
     " $887.14"},
    {" $100,000", " $682.18", " $716.41", " $751.27", " $786.70", " $822.68", " $859.15",
     " $896.10"},
    {" $101,000", " $689.00", " $723.58", " $758.78", " $794.57", " $830.90", " $867.75",
     " $905.06"},
    {" $102,000", " $695.82", " $730.74", " $766.29", " $802.43", " $839.13", " $876.34",
     " $914.02"},
    {" $103,000", " $702.64", " $737.90", " $773.80", " $810.30", " $847.36", " $884.93",
     " $922.98"},
    {" $104,000", " $709.46", " $745.07", " $781.32", " $818.17", " $855.58", " $893.52",
     " $931.95"},
    {" $105,000", " $716.29", " $752.23", " $788.83", " $826.04", " $863.81", " $902.11",
     " $940.91"},
}};

const Grid kLoanGrid{{
    {kUntouched, "  7.25%", "  7.75%", "  8.25%", "  8.75%", "  9.25%", "  9.75%", "  10.25%"},
    {" $411.70", " $60,351", " $57,467", " $54,801", " $52,333", " $50,044", " $47,919",
     " $45,943"},
    {" $486.70", " $71,345", " $67,936", " $64,784", " $61,866", " $59,161", " $56,649",
     " $54,313"},
    {" $561.70", " $82,339", " $78,405", " $74,767", " $71,399", " $68,277", " $65,378",
     " $62,683"},
    {" $636.70", " $93,334", " $88,873", " $84,750", " $80,933", " $77,394", " $74,108",
     " $71,052"},
    {" $711.70", " $104,328", " $99,342", " $94,733", " $90,466", " $86,510", " $82,837",
     " $79,422"},
    {" $786.70", " $115,322", " $109,811", " $104,716", " $100,000", " $95,627", " $91,567",
     " $87,791"},
    {" $861.70", " $126,316", " $120,280", " $114,700", " $109,533", " $104,744", " $100,296",
     " $96,161"},
    {" $936.70", " $137,311", " $130,749", " $124,683", " $119,067", " $113,860", " $109,026",
     " $104,531"},
    {" $1,011.70", " $148,305", " $141,218", " $134,666", " $128,600", " $122,977", " $117,755",
     " $112,900"},
    {" $1,086.70", " $159,299", " $151,686", " $144,649", " $138,134", " $132,093", " $126,485",
     " $121,270"},
    {" $1,161.70", " $170,293", " $162,155", " $154,632", " $147,667", " $141,210", " $135,214",
     " $129,639"},
}};

const Grid kRateGrid{{
    {kUntouched, "  $561.70", "  $636.70", "  $711.70", "  $786.70", "  $861.70", "  $936.70",
     "  $1,011.70"},
    {" $95,000", " 5.871%", " 7.073%", " 8.220%", " 9.325%", " 10.397%", " 11.444%", " 12.470%"},
    {" $96,000", " 5.774%", " 6.969%", " 8.109%", " 9.206%", " 10.270%", " 11.309%", " 12.327%"},
    {" $97,000", " 5.679%", " 6.867%", " 7.999%", " 9.089%", " 10.146%", " 11.176%", " 12.186%"},
    {" $98,000", " 5.585%", " 6.766%", " 7.892%", " 8.974%", " 10.023%", " 11.046%", " 12.048%"},
    {" $99,000", " 5.493%", " 6.668%", " 7.786%", " 8.861%", " 9.903%", " 10.918%", " 11.913%"},
    {" $100,000", " 5.403%", " 6.570%", " 7.682%", " 8.750%", " 9.785%", " 10.793%", " 11.780%"},
    {" $101,000", " 5.313%", " 6.475%", " 7.579%", " 8.641%", " 9.668%", " 10.669%", " 11.649%"},
    {" $102,000", " 5.225%", " 6.380%", " 7.479%", " 8.533%", " 9.554%", " 10.548%", " 11.521%"},
    {" $103,000", " 5.139%", " 6.287%", " 7.379%", " 8.428%", " 9.442%", " 10.429%", " 11.394%"},
    {" $104,000", " 5.054%", " 6.196%", " 7.282%", " 8.324%", " 9.331%", " 10.311%", " 11.270%"},
    {" $105,000", " 4.969%", " 6.106%", " 7.186%", " 8.221%", " 9.222%", " 10.196%", " 11.148%"},
}};

const Grid kTermGrid{{
    {kUntouched, "  $561.70", "  $636.70", "  $711.70", "  $786.70", "  $861.70", "  $936.70",
     "  $1,011.70"},
    {" $95,000", "0.00", " 0.00", " 498.77", " 292.44", " 224.23", " 185.16", " 158.87"},
    {" $96,000", "0.00", " 0.00", " 565.44", " 303.56", " 230.30", " 189.34", " 162.05"},
    {" $97,000", "0.00", " 0.00", " 699.80", " 315.65", " 236.65", " 193.64", " 165.31"},
    {" $98,000", "0.00", " 0.00", " 0.00", " 328.90", " 243.31", " 198.09", " 168.65"},
    {" $99,000", "0.00", " 0.00", " 0.00", " 343.58", " 250.30", " 202.68", " 172.07"},
    {" $100,000", "0.00", " 0.00", " 0.00", " 360.00", " 257.68", " 207.44", " 175.58"},
    {" $101,000", "0.00", " 0.00", " 0.00", " 378.65", " 265.47", " 212.36", " 179.17"},
    {" $102,000", "0.00", " 0.00", " 0.00", " 400.24", " 273.72", " 217.47", " 182.87"},
    {" $103,000", "0.00", " 0.00", " 0.00", " 425.85", " 282.51", " 222.77", " 186.67"},
    {" $104,000", "0.00", " 0.00", " 0.00", " 457.33", " 291.89", " 228.28", " 190.57"},
    {" $105,000", "0.00", " 0.00", " 0.00", " 498.23", " 301.96", " 234.03", " 194.59"},
}};

// The rate grid is the true root of every cell. Where the fixed-point iteration
// stopped early and above the root it showed a thousandth more in about a
// fifth of the cells (row 4: 5.586%, 6.767% and 12.049%).

struct DefaultCase {
    int mode;
    const Grid* grid;
    Edit calculated;
    long double value;
    long double totalPaid;
    long double interestPaid;
};

void PrintTo(const DefaultCase& c, std::ostream* os) {
    *os << "mode " << c.mode;
}

const DefaultCase kDefaultCases[] = {
    {0, &kPaymentGrid, Edit::Payment, 786.70040561337169L, 283212.14602081381L,
     183212.14602081381L},
    {1, &kLoanGrid, Edit::Loan, 99999.948441189539L, 283212.0L, 183212.05155881048L},
    {2, &kRateGrid, Edit::Interest, 8.7499943208434008L, 283212.0L, 183212.0L},
    {3, &kTermGrid, Edit::Term, 360.00089941579409L, 283212.70757040523L, 183212.70757040523L},
};

class DefaultSpread : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultSpread, WritesEveryTextOfTheGrid) {
    const DefaultCase& c = GetParam();
    RecordingForm form(c.mode);
    Calculate(form);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            EXPECT_EQ(form.Cell(column, row), (*c.grid)[row][column])
                << "cell (" << column << ", " << row << ")";
        }
    }
}

TEST_P(DefaultSpread, WritesTheSummaryRightAfterTheCentreCell) {
    const DefaultCase& c = GetParam();
    RecordingForm form(c.mode);
    Calculate(form);
    const int centre = form.CellEventIndex(kCentreColumn, kCentreRow);
    ASSERT_GE(centre, 0);
    const std::vector<Event> summary(form.events.begin() + centre + 1,
                                     form.events.begin() + centre + 4);
    ASSERT_EQ(summary.size(), 3u);
    const Edit order[] = {c.calculated, Edit::TotalPaid, Edit::InterestPaid};
    const long double values[] = {c.value, c.totalPaid, c.interestPaid};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(summary[k].kind, Kind::Value);
        EXPECT_EQ(summary[k].edit, order[k]);
        EXPECT_NEAR(static_cast<double>(summary[k].value), static_cast<double>(values[k]),
                    1e-9 * std::fabs(static_cast<double>(values[k])));
    }
    const Event& next = form.events[centre + 4];
    EXPECT_EQ(next.kind, Kind::Cell);
    EXPECT_EQ(next.column, kCentreColumn);
    EXPECT_EQ(next.row, kCentreRow + 1);
}

TEST_P(DefaultSpread, WritesHeadersThenBodyColumnByColumnThenCloses) {
    RecordingForm form(GetParam().mode);
    Calculate(form);
    std::vector<std::pair<int, int>> cells;
    for (const Event& e : form.events) {
        if (e.kind == Kind::Cell) cells.emplace_back(e.column, e.row);
    }
    std::vector<std::pair<int, int>> expected;
    if (GetParam().mode == 0) expected.emplace_back(0, 0);
    for (int k = 1; k < kColumns; ++k) expected.emplace_back(k, 0);
    for (int r = 1; r < kRows; ++r) expected.emplace_back(0, r);
    for (int k = 1; k < kColumns; ++k) {
        for (int r = 1; r < kRows; ++r) expected.emplace_back(k, r);
    }
    EXPECT_EQ(cells, expected);
    ASSERT_GE(form.events.size(), 2u);
    EXPECT_EQ(form.events[form.events.size() - 2].kind, Kind::Highlight);
    EXPECT_EQ(form.events.back().kind, Kind::AllowPrinting);
}

TEST_P(DefaultSpread, SnapshotsAllFourInputsBeforeReadingItsOwn) {
    RecordingForm form(GetParam().mode);
    const CalculatorState state = Calculate(form);
    std::vector<Edit> reads;
    for (const Event& e : form.events) {
        if (e.kind == Kind::Read) reads.push_back(e.edit);
    }
    const std::vector<Edit> snapshot{Edit::Loan, Edit::Interest, Edit::Term, Edit::Payment};
    ASSERT_GE(reads.size(), 7u);
    EXPECT_EQ(std::vector<Edit>(reads.begin(), reads.begin() + 4), snapshot);
    EXPECT_EQ(state.FLoanAmount, 100000.0);
    EXPECT_EQ(state.FInterestRate, 8.75);
    EXPECT_EQ(state.FTermMonths, 360.0);
    EXPECT_EQ(state.FPayment, 786.7);
    EXPECT_EQ(state.FCalcMode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(AllModes, DefaultSpread, ::testing::ValuesIn(kDefaultCases));

TEST(Spread, ReadsTheInputsOfEachModeInItsOrder) {
    const std::vector<Edit> expected[] = {{Edit::Loan, Edit::Term, Edit::Interest},
                                          {Edit::Interest, Edit::Term, Edit::Payment},
                                          {Edit::Loan, Edit::Term, Edit::Payment},
                                          {Edit::Loan, Edit::Interest, Edit::Payment}};
    for (int mode = 0; mode < 4; ++mode) {
        RecordingForm form(mode);
        Calculate(form);
        std::vector<Edit> reads;
        for (const Event& e : form.events) {
            if (e.kind == Kind::Read) reads.push_back(e.edit);
        }
        EXPECT_EQ(std::vector<Edit>(reads.begin() + 4, reads.end()), expected[mode])
            << "mode " << mode;
    }
}

TEST(Spread, SnapshotHoldsTheCalculatedFieldFromBeforeTheCalculation) {
    RecordingForm form(0);
    form.payment = 123.45;
    const CalculatorState state = Calculate(form);
    EXPECT_EQ(state.FPayment, 123.45);
    EXPECT_NEAR(static_cast<double>(form.written.at(Edit::Payment)), 786.7004, 1e-4);
}

TEST(Spread, StepTextsOfUnusedIncrementsKeepTheirValues) {
    RecordingForm form(0);
    CalculatorState state;
    RunCalculator(form, state);
    EXPECT_EQ(state.FLoanStepText, "$1000");
    EXPECT_EQ(state.FRateStepText, "1/2%");
    EXPECT_EQ(state.FPaymentStepText, " ");

    form.itemIndexes[Group::Calculate] = 2;
    form.itemIndexes[Group::Loan] = 0;
    form.itemIndexes[Group::Payments] = 8;
    state.FCalcMode = 2;
    RunCalculator(form, state);
    EXPECT_EQ(state.FLoanStepText, "$100");
    EXPECT_EQ(state.FRateStepText, "1/2%");
    EXPECT_EQ(state.FPaymentStepText, "$200");
}

TEST(Spread, IndexOutsideItsTableRepeatsTheCentreAndKeepsTheStepText) {
    for (const int index : {-1, 8}) {
        RecordingForm form(0);
        form.itemIndexes[Group::Interest] = index;
        CalculatorState state;
        state.FRateStepText = "1/4%";
        RunCalculator(form, state);
        EXPECT_EQ(state.FRateStepText, "1/4%");
        for (int k = 1; k < kColumns; ++k) {
            EXPECT_EQ(form.Cell(k, 0), "  8.75%");
            EXPECT_EQ(form.Cell(k, 6), " $786.70");
        }
    }
}

TEST(Spread, CornerIsWrittenOnlyInPaymentMode) {
    for (int mode = 0; mode < 4; ++mode) {
        RecordingForm form(mode);
        form.grid[0][0] = "before";
        Calculate(form);
        EXPECT_EQ(form.Cell(0, 0), mode == 0 ? " Loan / Rate" : "before") << "mode " << mode;
    }
}

TEST(Spread, RunCalculatorIgnoresUnknownModes) {
    for (const int mode : {-1, 4}) {
        RecordingForm form(mode);
        CalculatorState state;
        state.FCalcMode = mode;
        RunCalculator(form, state);
        EXPECT_TRUE(form.events.empty());
        EXPECT_EQ(state.FLoanAmount, 0.0);
    }
}

// What the table of modes says of each mode is what its calculator does: it is
// reached through its item index, fills the described field, and the step of
// the described rows' group moves the row headers only, the columns' group's
// the column headers only.
TEST(Modes, EachDescriptionIsWhatItsCalculatorDoes) {
    EXPECT_EQ(ModeOfIndex(-1), std::nullopt);
    EXPECT_EQ(ModeOfIndex(static_cast<int>(kModes.size())), std::nullopt);
    for (const Mode mode : kModes) {
        SCOPED_TRACE(IndexOf(mode));
        EXPECT_EQ(ModeOfIndex(IndexOf(mode)), mode);
        const ModeDescription& described = Describe(mode);
        const std::set<Edit> fields{described.calculated, described.rows.centre,
                                    described.columns.centre, described.shared};
        EXPECT_EQ(fields.size(), 4u);

        RecordingForm form(IndexOf(mode));
        Calculate(form);
        const auto written = std::find_if(form.events.begin(), form.events.end(),
                                          [](const Event& e) { return e.kind == Kind::Value; });
        ASSERT_NE(written, form.events.end());
        EXPECT_EQ(written->edit, described.calculated);

        const auto headersAfterStepping = [&](Group group) {
            RecordingForm stepped(IndexOf(mode));
            stepped.itemIndexes[group] = 0;
            Calculate(stepped);
            return std::pair{stepped.Cell(0, 1) != form.Cell(0, 1),
                             stepped.Cell(1, 0) != form.Cell(1, 0)};
        };
        EXPECT_EQ(headersAfterStepping(described.rows.step), std::pair(true, false));
        EXPECT_EQ(headersAfterStepping(described.columns.step), std::pair(false, true));
    }
}

// ---- Failures ----------------------------------------------------------------

bool NoMathFlags() {
    return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) == 0;
}

TEST(SpreadFailure, MathErrorInTheFirstCellLeavesOnlyTheHeaders) {
    // A row loan of -250 and a column payment of 561.70 have opposite signs:
    // no rate repays the loan.
    RecordingForm form(2);
    form.loan = 1000;
    form.itemIndexes[Group::Loan] = 1;
    EXPECT_THROW(Calculate(form), MathError);
    EXPECT_EQ(form.Cell(0, 1), " ($250)");
    EXPECT_EQ(form.Cell(1, 0), "  $561.70");
    EXPECT_EQ(form.Cell(7, 0), "  $1,011.70");
    EXPECT_EQ(form.Cell(0, 11), " $2,250");
    for (int k = 1; k < kColumns; ++k) {
        for (int r = 1; r < kRows; ++r) EXPECT_EQ(form.Cell(k, r), kUntouched);
    }
    EXPECT_TRUE(form.written.empty());
    EXPECT_FALSE(form.PrintingAllowed());
    EXPECT_TRUE(NoMathFlags());
}

TEST(SpreadFailure, MathErrorPastTheCentreKeepsTheSummaryButDoesNotClose) {
    // At 92000 months the growth factor of the 9.25 % column exceeds a double
    // times the payment; the 8.75 % centre column still fits.
    RecordingForm form(1);
    form.termText = "92000";
    EXPECT_THROW(Calculate(form), MathError);
    for (int r = 1; r < kRows; ++r) EXPECT_NE(form.Cell(4, r), kUntouched);
    EXPECT_EQ(form.Cell(5, 1), kUntouched);
    EXPECT_EQ(form.written.count(Edit::Loan), 1u);
    EXPECT_EQ(form.written.count(Edit::InterestPaid), 1u);
    EXPECT_EQ(form.events.back().kind, Kind::Cell);
    EXPECT_FALSE(form.PrintingAllowed());
    EXPECT_TRUE(NoMathFlags());
}

TEST(SpreadFailure, MathErrorAtTheTopOfALaterColumnKeepsTheColumnsBefore) {
    // Paid back over -360 months, a rate above about 7418.7 % a year grows the
    // payment's factor beyond a double: columns 5 to 7 cannot be calculated.
    RecordingForm form(0);
    form.termText = "-360";
    form.interestText = "7418";
    form.itemIndexes[Group::Interest] = 7;
    EXPECT_THROW(Calculate(form), MathError);
    EXPECT_EQ(form.Cell(5, 0), "  7419%");
    EXPECT_NE(form.Cell(4, 11), kUntouched);
    EXPECT_EQ(form.Cell(5, 1), kUntouched);
    EXPECT_EQ(form.written.count(Edit::Payment), 1u);
    EXPECT_FALSE(form.PrintingAllowed());
}

TEST(SpreadFailure, ColumnRateOfMinus1200PercentIsAMathError) {
    RecordingForm form(0);
    form.interestText = "-1198.5";
    EXPECT_THROW(Calculate(form), MathError);
    EXPECT_EQ(form.Cell(1, 0), "  -1200%");
    EXPECT_EQ(form.Cell(1, 1), kUntouched);
}

TEST(SpreadFailure, UnreadableRateStopsTheSnapshotHalfWritten) {
    RecordingForm form(0);
    form.loan = 5000;
    form.interestText = "8.75x";
    CalculatorState state;
    state.FInterestRate = 1;
    state.FTermMonths = 2;
    state.FPayment = 3;
    state.FCalcMode = 0;
    EXPECT_THROW(RunCalculator(form, state), ConversionError);
    EXPECT_EQ(state.FLoanAmount, 5000.0);
    EXPECT_EQ(state.FInterestRate, 1.0);
    EXPECT_EQ(state.FTermMonths, 2.0);
    EXPECT_EQ(state.FPayment, 3.0);
    EXPECT_EQ(state.FRateStepText, " ");
    EXPECT_EQ(std::count_if(form.events.begin(), form.events.end(),
                            [](const Event& e) { return e.kind != Kind::Read; }),
              0);
}

TEST(SpreadFailure, TermThatIsNoWholeInt32LeavesTheGridUntouched) {
    for (const char* term : {"360.5", "2147483648", "-2147483649", "1E20", "abc"}) {
        for (int mode = 0; mode < 3; ++mode) {
            RecordingForm form(mode);
            form.termText = term;
            CalculatorState state;
            state.FCalcMode = mode;
            EXPECT_THROW(RunCalculator(form, state), ConversionError) << term;
            EXPECT_EQ(std::count_if(form.events.begin(), form.events.end(),
                                    [](const Event& e) { return e.kind != Kind::Read; }),
                      0);
            EXPECT_EQ(state.FLoanStepText, " ");
            if (std::string(term) != "abc") {
                EXPECT_EQ(state.FPayment, 786.7) << term;
            }
        }
    }
}

TEST(SpreadFailure, TermModeNeedsNoWholeTerm) {
    RecordingForm form(3);
    form.termText = "360.5";
    const CalculatorState state = Calculate(form);
    EXPECT_EQ(state.FTermMonths, 360.5);
    EXPECT_TRUE(form.PrintingAllowed());
}

TEST(SpreadFailure, StaleFlagsFromOutsideDoNotFailACalculation) {
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    RecordingForm form(0);
    EXPECT_NO_THROW(Calculate(form));
    EXPECT_TRUE(form.PrintingAllowed());
}

TEST(SpreadFailure, ACalculationAfterAMathErrorSucceeds) {
    RecordingForm failing(2);
    failing.loan = 1000;
    failing.itemIndexes[Group::Loan] = 1;
    EXPECT_THROW(Calculate(failing), MathError);
    RecordingForm form(2);
    Calculate(form);
    EXPECT_EQ(form.grid, kRateGrid);
}

// ---- Edge cases of the modes ---------------------------------------------------

struct CellCase {
    const char* name;
    int mode;
    long double loan;
    const char* rate;
    const char* term;
    long double payment;
    int column;
    int row;
    const char* text;
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

// Inputs differ from the defaults only where named.
const CellCase kCellCases[] = {
    {"LoanAxisThroughZero", 0, 3000, "8.75", "360", 786.7, 0, 1, " ($2,000)"},
    {"LoanAxisAtZero", 0, 3000, "8.75", "360", 786.7, 0, 3, " $0"},
    {"NegativeLoanPayment", 0, 3000, "8.75", "360", 786.7, 4, 1, " ($15.73)"},
    {"ZeroLoanPayment", 0, 3000, "8.75", "360", 786.7, 4, 3, " $0.00"},
    {"ZeroRateColumnHeader", 0, 100000, "1.5", "360", 786.7, 1, 0, "  0%"},
    {"ZeroRateColumn", 0, 100000, "1.5", "360", 786.7, 1, 6, " $277.78"},
    {"WholeRateHeader", 0, 100000, "8", "360", 786.7, 2, 0, "  7%"},
    {"HalfRateHeader", 0, 100000, "8", "360", 786.7, 1, 0, "  6.5%"},
    {"NoMonthsNoPayment", 0, 100000, "8.75", "0", 786.7, 7, 11, " $0.00"},
    {"NegativeTerm", 0, 100000, "8.75", "-360", 786.7, 4, 6, " ($57.53)"},
    {"NegativeRate", 0, 100000, "-5", "360", 786.7, 4, 6, " $119.19"},
    {"LoanRowHeaders", 1, 100000, "8.75", "360", 786.7, 0, 11, " $1,161.70"},
    {"ZeroRateLoan", 1, 100000, "1.5", "360", 786.7, 1, 6, " $283,212"},
    {"NoMonthsNoLoan", 1, 100000, "8.75", "0", 786.7, 4, 6, " $0"},
    {"NegativePaymentRow", 1, 100000, "8.75", "360", 200, 4, 1, " ($22,245)"},
    {"NegativeRateLoan", 1, 100000, "-1", "360", 786.7, 4, 6, " $330,440"},
    {"ZeroPaymentColumn", 2, 100000, "8.75", "360", 225, 1, 6, " 0.000%"},
    {"ZeroLoanRow", 2, 5000, "8.75", "360", 786.7, 4, 1, " 0.000%"},
    {"NoMonthsNoRate", 2, 100000, "8.75", "0", 786.7, 4, 6, " 0.000%"},
    {"PaymentsJustRepayTheLoan", 2, 90000, "8.75", "360", 250, 4, 6, " 0.000%"},
    {"HighRate", 2, 100000, "8.75", "360", 10000, 4, 6, " 120.000%"},
    {"PaymentsShortOfLoan", 2, 100000, "8.75", "360", 250, 4, 6, " -0.688%"},
    {"FirstTermColumnHasNoSpace", 3, 100000, "8.75", "360", 786.7, 1, 6, "0.00"},
    {"TermAtZeroRate", 3, 100000, "0", "360", 786.7, 4, 6, " 127.11"},
    {"TermOfNoLoan", 3, 5000, "8.75", "360", 786.7, 4, 1, " 0.00"},
    {"TermAtNegativeRate", 3, 100000, "-5", "360", 1000, 4, 6, " 83.42"},
    {"NegativeLoanNegativeTerm", 3, 1000, "8.75", "360", 786.7, 4, 1, " -5.01"},
    {"LongTermOneDecimal", 3, 100000, "8.75", "360", 729.5, 4, 6, " 1058.60"},
    {"VeryLongTermInGeneralText", 3, 100000, "0", "360", 0.5, 4, 6, " 2E5"},
    {"PaymentEqualToInterest", 3, 100000, "1.125", "360", 93.75, 4, 6, " 0.00"},
};

class SpreadCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(SpreadCell, ShowsTheExpectedText) {
    const CellCase& c = GetParam();
    RecordingForm form(c.mode);
    form.loan = c.loan;
    form.interestText = c.rate;
    form.termText = c.term;
    form.payment = c.payment;
    Calculate(form);
    EXPECT_EQ(form.Cell(c.column, c.row), c.text);
    EXPECT_TRUE(form.PrintingAllowed());
}

INSTANTIATE_TEST_SUITE_P(Modes, SpreadCell, ::testing::ValuesIn(kCellCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Spread, NoMonthsGivesZeroSummaries) {
    RecordingForm payments(0);
    payments.termText = "0";
    Calculate(payments);
    EXPECT_EQ(payments.written.at(Edit::Payment), 0);
    EXPECT_EQ(payments.written.at(Edit::TotalPaid), 0);
    EXPECT_EQ(payments.written.at(Edit::InterestPaid), -100000);

    RecordingForm loans(1);
    loans.termText = "0";
    Calculate(loans);
    EXPECT_EQ(loans.written.at(Edit::Loan), 0);
    EXPECT_EQ(loans.written.at(Edit::TotalPaid), 0);
    EXPECT_EQ(loans.written.at(Edit::InterestPaid), 0);
}

}  // namespace
}  // namespace engine::testing
