// The calculation from input values to a spread of values, and the texts of
// its grid: every value and text of the default spreads, the cells a failing
// calculation reaches, and the edge cases of each mode.

#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "engine/spread.h"

namespace engine {
namespace {

// The defaults: loan 100000, rate 8.75, term 360, payment 786.7, both step
// choices at index 3 (steps 1000, 1/2 and 75), United States settings.
SpreadInputs Inputs(Mode mode) {
    SpreadInputs inputs;
    inputs.mode = mode;
    return inputs;
}

// The regional settings are fixed here, so the expected texts do not depend on the machine that
// runs the tests.
GridTexts Texts(const Spread& spread) {
    return FormatSpread(spread, RegionalSettings::UnitedStates());
}

// Full grids for the defaults: loan 100000, rate 8.75, term 360, payment 786.7,
// every increment at index 3 (steps 1000, 1/2 and 75), United States settings.
// The corner holds words, which the layers that show the grid write.
const GridTexts kPaymentGrid{{
    {"", "  7.25%", "  7.75%", "  8.25%", "  8.75%", "  9.25%", "  9.75%", "  10.25%"},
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

// Each body cell is the loan that the row's payment repays in 360 months at the column's rate. The
// rows run from 786.70 - 5 x 75 = 411.70 to 786.70 + 5 x 75 = 1,161.70, and the centre cell leads
// back to the default loan of 100,000.
const GridTexts kLoanGrid{{
    {"", "  7.25%", "  7.75%", "  8.25%", "  8.75%", "  9.25%", "  9.75%", "  10.25%"},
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

// Each body cell is the yearly rate at which the column's payment repays the row's loan in 360
// months. The columns run from 786.70 - 3 x 75 = 561.70 to 1,011.70, and the centre cell leads
// back to 8.75 %.
const GridTexts kRateGrid{{
    {"", "  $561.70", "  $636.70", "  $711.70", "  $786.70", "  $861.70", "  $936.70",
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

// A cell reads 0.00 where the payment does not cover the first month's interest, so the loan is
// never repaid. At 8.75 % a loan of 97,000 costs 707.29 a month, which 711.70 just covers in
// 699.80 months; 98,000 costs 714.58, which it does not. The texts of the first body column have
// no leading space, unlike those of the other columns.
const GridTexts kTermGrid{{
    {"", "  $561.70", "  $636.70", "  $711.70", "  $786.70", "  $861.70", "  $936.70",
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
    Mode mode;
    const GridTexts* grid;
    // The mode's own output at the centre of the grid, kept unrounded: a payment, a loan, a rate
    // or a term.
    long double result;
    long double totalPaid;
    long double interestPaid;
};

// GoogleTest finds this overload by the argument's type and prints a failing case with it, in
// place of the struct's raw bytes.
void PrintTo(const DefaultCase& c, std::ostream* os) {
    *os << "mode " << IndexOf(c.mode);
}

// The totals follow from the unrounded result. In Payment mode 786.700405... x 360 =
// 283212.146..., and less the loan of 100000 that leaves 183212.146... of interest. In Loan mode
// the total is 786.7 x 360 = 283212, and the calculated loan of 99999.948... is taken off instead.
const DefaultCase kDefaultCases[] = {
    {Mode::Payment, &kPaymentGrid, 786.70040561337169L, 283212.14602081381L, 183212.14602081381L},
    {Mode::Loan, &kLoanGrid, 99999.948441189539L, 283212.0L, 183212.05155881048L},
    {Mode::Rate, &kRateGrid, 8.7499943208434008L, 283212.0L, 183212.0L},
    {Mode::Term, &kTermGrid, 360.00089941579409L, 283212.70757040523L, 183212.70757040523L},
};

// Holds no state of its own; it only gives the tests below their parameter, so that each of them
// runs once for every mode.
class DefaultSpread : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultSpread, FormatsEveryTextOfTheGrid) {
    const DefaultCase& c = GetParam();
    const Spread spread = Calculate(Inputs(c.mode));
    EXPECT_FALSE(spread.error.has_value());
    const GridTexts texts = Texts(spread);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The corner is compared as well: its expected text is empty in all four grids, even
            // in Payment mode, where the calculation counts the corner as reached.
            EXPECT_EQ(texts[row][column], (*c.grid)[row][column])
                << "cell (" << column << ", " << row << ")";
        }
    }
}

TEST_P(DefaultSpread, SummaryIsTheCalculatedValueAndTheTotals) {
    const DefaultCase& c = GetParam();
    const Spread spread = Calculate(Inputs(c.mode));
    // Stops the test here when the centre was not reached, since the three numbers below would
    // then not be results worth comparing.
    ASSERT_TRUE(SummaryReached(spread));
    const long double got[] = {spread.result, spread.totalPaid, spread.interestPaid};
    const long double expected[] = {c.result, c.totalPaid, c.interestPaid};
    for (int k = 0; k < 3; ++k) {
        // The tolerance is relative, because the numbers differ widely in size: about 8e-7 for a
        // payment of 786.70, about 3e-4 for a total of 283212. EXPECT_NEAR works on doubles, hence
        // the casts.
        EXPECT_NEAR(static_cast<double>(got[k]), static_cast<double>(expected[k]),
                    1e-9 * std::fabs(static_cast<double>(expected[k])));
    }
}

TEST_P(DefaultSpread, ReachesHeadersThenBodyColumnByColumn) {
    const Mode mode = GetParam().mode;
    std::vector<std::pair<int, int>> expected;
    // Only Payment mode counts the corner as a cell of its order, so its full count is 1 + 7 + 11
    // + 77 = 96, and that of the other modes 95.
    if (mode == Mode::Payment) expected.emplace_back(0, 0);
    for (int k = 1; k < kColumns; ++k) expected.emplace_back(k, 0);
    for (int r = 1; r < kRows; ++r) expected.emplace_back(0, r);
    for (int k = 1; k < kColumns; ++k) {
        for (int r = 1; r < kRows; ++r) expected.emplace_back(k, r);
    }
    // The order matters beyond this test: a calculation that fails keeps the cells before the
    // failure, so the failure tests below rely on headers coming first and on the body being
    // filled one whole column after another.
    std::vector<std::pair<int, int>> order;
    for (const GridCell& cell : CellOrder(mode)) order.emplace_back(cell.column, cell.row);
    EXPECT_EQ(order, expected);
    const Spread spread = Calculate(Inputs(mode));
    // The spread stores how many cells of the order it got through, so a calculation without an
    // error must have reached them all.
    EXPECT_EQ(spread.reached, static_cast<int>(expected.size()));
    EXPECT_EQ(Reached(spread, {0, 0}), mode == Mode::Payment);
}

TEST_P(DefaultSpread, KeepsItsInputsAtTheCentresOfItsAxes) {
    const ModeDescription& described = Describe(GetParam().mode);
    const Spread spread = Calculate(Inputs(GetParam().mode));
    EXPECT_EQ(spread.inputs.values.loan, 100000.0);
    EXPECT_EQ(spread.inputs.values.rate, 8.75);
    EXPECT_EQ(spread.inputs.values.months, 360.0);
    EXPECT_EQ(spread.inputs.values.payment, 786.7);
    // The mode's description names the input that each axis is centred on. The comparison is
    // exact: the centre has to be the input itself, not a value that picked up rounding on the
    // way.
    EXPECT_EQ(spread.rows[kCentreRow], InputValue(spread.inputs.values, described.rows.centre));
    EXPECT_EQ(spread.columns[kCentreColumn],
              InputValue(spread.inputs.values, described.columns.centre));
}

// Runs the four tests above for the four modes, sixteen tests in all.
INSTANTIATE_TEST_SUITE_P(AllModes, DefaultSpread, ::testing::ValuesIn(kDefaultCases));

TEST(Spread, IndexOutsideItsTableRepeatsTheCentre) {
    // The indexes just below and just above the valid range of 0 to 7. Both have to act as a step
    // of zero: every column then has the centre rate of 8.75 %, and every cell of the centre row
    // the payment of 786.70.
    for (const int index : {-1, 8}) {
        SpreadInputs inputs = Inputs(Mode::Payment);
        inputs.columnStep = index;
        const GridTexts texts = Texts(Calculate(inputs));
        for (int k = 1; k < kColumns; ++k) {
            EXPECT_EQ(texts[0][k], "  8.75%");
            EXPECT_EQ(texts[6][k], " $786.70");
        }
    }
}

// The step choices are items of the groups the table of modes names for the
// rows and the columns: each moves its own axis only, by its group's step.
TEST(SpreadModes, EachAxisStepsByTheItemOfItsGroup) {
    for (const Mode mode : kModes) {
        SCOPED_TRACE(IndexOf(mode));
        const ModeDescription& described = Describe(mode);
        const GridTexts texts = Texts(Calculate(Inputs(mode)));
        SpreadInputs rowsStepped = Inputs(mode);
        // Index 0 in place of the default 3; columnStep keeps its default, so a change in the
        // column headers would mean that the two choices are mixed up.
        rowsStepped.rowStep = 0;
        const Spread byRows = Calculate(rowsStepped);
        EXPECT_EQ(byRows.rows[kCentreRow + 1] - byRows.rows[kCentreRow],
                  IncrementStep(described.rows.step, 0));
        // The first row header lies five steps from the centre, so a different step has to change
        // it, while the first column header has to stay. The second half of the loop checks the
        // same with the axes exchanged.
        EXPECT_NE(Texts(byRows)[1][0], texts[1][0]);
        EXPECT_EQ(Texts(byRows)[0][1], texts[0][1]);
        SpreadInputs columnsStepped = Inputs(mode);
        columnsStepped.columnStep = 0;
        const Spread byColumns = Calculate(columnsStepped);
        EXPECT_EQ(byColumns.columns[kCentreColumn + 1] - byColumns.columns[kCentreColumn],
                  IncrementStep(described.columns.step, 0));
        EXPECT_EQ(Texts(byColumns)[1][0], texts[1][0]);
        EXPECT_NE(Texts(byColumns)[0][1], texts[0][1]);
    }
}

// ---- Failures ----------------------------------------------------------------

bool NoMathFlags() {
    // Inexact and underflow are left out on purpose: ordinary rounding raises the inexact flag in
    // nearly any calculation. The failure tests call this last, to see that a math error leaves
    // none of the three flags raised for the caller.
    return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) == 0;
}

// Every cell the spread reached has a text and every other is empty; the
// corner is not the engine's to write.
void ExpectTextsOfReachedCellsOnly(const Spread& spread) {
    const GridTexts texts = Texts(spread);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // In Payment mode the corner counts as reached and yet has an empty text, so the
            // comparison below would fail for it.
            if (row == 0 && column == 0) continue;
            EXPECT_EQ(texts[row][column].empty(), !Reached(spread, {column, row}))
                << "cell (" << column << ", " << row << ")";
        }
    }
}

TEST(SpreadFailure, MathErrorInTheFirstCellReachesOnlyTheHeaders) {
    // A row loan of -250 and a column payment of 561.70 have opposite signs:
    // no rate repays the loan.
    SpreadInputs inputs = Inputs(Mode::Rate);
    // With row step 1, which is 250, the loans run from 1000 - 5 x 250 = -250 to 1000 + 5 x 250 =
    // 2,250. The first body cell is thus the one that fails.
    inputs.values.loan = 1000;
    inputs.rowStep = 1;
    const Spread spread = Calculate(inputs);
    ASSERT_TRUE(spread.error.has_value());
    EXPECT_EQ(spread.error->kind, ErrorKind::Math);
    // 7 column headers and 11 row headers, and no cell of the body. Rate mode does not count the
    // corner.
    EXPECT_EQ(spread.reached, (kColumns - 1) + (kRows - 1));
    const GridTexts texts = Texts(spread);
    EXPECT_EQ(texts[1][0], " ($250)");
    EXPECT_EQ(texts[0][1], "  $561.70");
    EXPECT_EQ(texts[0][7], "  $1,011.70");
    EXPECT_EQ(texts[11][0], " $2,250");
    ExpectTextsOfReachedCellsOnly(spread);
    EXPECT_FALSE(SummaryReached(spread));
    EXPECT_TRUE(NoMathFlags());
}

TEST(SpreadFailure, MathErrorPastTheCentreKeepsTheSummary) {
    // At 92000 months the growth factor of the 9.25 % column exceeds a double
    // times the payment; the 8.75 % centre column still fits.
    SpreadInputs inputs = Inputs(Mode::Loan);
    // At 9.25 % the factor is (1 + 0.0925 / 12)^92000, about 10^306.8. That alone is still below
    // the largest double, about 1.8 x 10^308, but times the first row's payment of 411.70 it is
    // not. At 8.75 % the factor is near 10^290, which leaves ample room.
    inputs.values.months = 92000;
    const Spread spread = Calculate(inputs);
    ASSERT_TRUE(spread.error.has_value());
    EXPECT_EQ(spread.error->kind, ErrorKind::Math);
    // Column 4 is the centre column. All its rows come before the first cell of column 5, where
    // the calculation stops, so the centre cell and the summary taken from it are complete.
    for (int r = 1; r < kRows; ++r) EXPECT_TRUE(Reached(spread, {4, r}));
    EXPECT_FALSE(Reached(spread, {5, 1}));
    EXPECT_TRUE(SummaryReached(spread));
    EXPECT_TRUE(std::isfinite(spread.result));
    EXPECT_TRUE(std::isfinite(spread.interestPaid));
    ExpectTextsOfReachedCellsOnly(spread);
    EXPECT_TRUE(NoMathFlags());
}

TEST(SpreadFailure, MathErrorAtTheTopOfALaterColumnKeepsTheColumnsBefore) {
    // Paid back over -360 months, a rate above about 7418.7 % a year grows the
    // payment's factor beyond a double: columns 5 to 7 cannot be calculated.
    SpreadInputs inputs = Inputs(Mode::Payment);
    inputs.values.months = -360;
    inputs.values.rate = 7418;
    // Index 7 is a step of 1, so the columns run from 7415 % to 7421 %, and the limit falls
    // between the centre column at 7418 % and the next one at 7419 %.
    inputs.columnStep = 7;
    const Spread spread = Calculate(inputs);
    ASSERT_TRUE(spread.error.has_value());
    const GridTexts texts = Texts(spread);
    EXPECT_EQ(texts[0][5], "  7419%");
    // The last row of column 4 is filled and the first row of column 5 is empty: the failure costs
    // nothing of the columns before it.
    EXPECT_FALSE(texts[11][4].empty());
    EXPECT_TRUE(texts[1][5].empty());
    EXPECT_TRUE(SummaryReached(spread));
    ExpectTextsOfReachedCellsOnly(spread);
}

TEST(SpreadFailure, ColumnRateOfMinus1200PercentIsAMathError) {
    SpreadInputs inputs = Inputs(Mode::Payment);
    // Three steps of 1/2 below the centre make the first column -1198.5 - 1.5 = -1200 %. That is
    // -100 % a month, so the monthly growth factor 1 + rate is exactly 0. The column's header is
    // still shown, because headers are reached before the body.
    inputs.values.rate = -1198.5;
    const Spread spread = Calculate(inputs);
    ASSERT_TRUE(spread.error.has_value());
    EXPECT_EQ(spread.error->kind, ErrorKind::Math);
    const GridTexts texts = Texts(spread);
    EXPECT_EQ(texts[0][1], "  -1200%");
    EXPECT_TRUE(texts[1][1].empty());
}

TEST(SpreadFailure, TermThatIsNoWholeInt32ReachesNothing) {
    // A fraction, the first whole numbers past either end of the int32 range, a number far beyond
    // it, and infinity.
    for (const double term : {360.5, 2147483648.0, -2147483649.0, 1e20, double(INFINITY)}) {
        // Term mode is left out because it calculates the term instead of using it; the next test
        // covers it.
        for (const Mode mode : {Mode::Payment, Mode::Loan, Mode::Rate}) {
            SpreadInputs inputs = Inputs(mode);
            inputs.values.months = term;
            const Spread spread = Calculate(inputs);
            // Has to be an ASSERT: the lines below read the error, which must not be done when
            // there is none.
            ASSERT_TRUE(spread.error.has_value()) << term;
            EXPECT_EQ(spread.error->kind, ErrorKind::Conversion);
            EXPECT_EQ(spread.error->detail, "");
            // Not even the headers are reached, unlike with a math error, which stops only at the
            // cell that fails.
            EXPECT_EQ(spread.reached, 0);
        }
    }
}

TEST(SpreadFailure, TermModeNeedsNoWholeTerm) {
    SpreadInputs inputs = Inputs(Mode::Term);
    inputs.values.months = 360.5;
    const Spread spread = Calculate(inputs);
    EXPECT_FALSE(spread.error.has_value());
    // The term comes back as it was given, neither rounded nor replaced by the calculated one.
    EXPECT_EQ(spread.inputs.values.months, 360.5);
}

TEST(SpreadFailure, StaleFlagsFromOutsideDoNotFailACalculation) {
    // These flags stay raised until something clears them. A calculation that tested them without
    // first setting aside what was raised before would report a math error for inputs that are
    // fine.
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    EXPECT_FALSE(Calculate(Inputs(Mode::Payment)).error.has_value());
}

TEST(SpreadFailure, ACalculationAfterAMathErrorSucceeds) {
    SpreadInputs failing = Inputs(Mode::Rate);
    failing.values.loan = 1000;
    failing.rowStep = 1;
    EXPECT_TRUE(Calculate(failing).error.has_value());
    // Comparing the whole grid shows that the failed calculation left neither flags nor partial
    // results behind that change the next one.
    EXPECT_EQ(Texts(Calculate(Inputs(Mode::Rate))), kRateGrid);
}

// The term's whole months are those its 15-digit value text reads as.
TEST(WholeMonths, AgreesWithReadingTheValueTextAsAnInteger) {
    // The reference to compare with: the text counts only if all of it is an int32. For 360.5
    // from_chars stops at the decimal point, so last is not end; for 2147483648 it reports an
    // error, as the number is out of range.
    const auto byText = [](double months) -> std::optional<int32_t> {
        const std::string text = ValueText(months, RegionalSettings{});
        int32_t whole = 0;
        const char* end = text.data() + text.size();
        const auto [last, ec] = std::from_chars(text.data(), end, whole);
        if (ec != std::errc() || last != end) return std::nullopt;
        return whole;
    };
    // Chosen around the two limits that matter, the int32 range and the 15 significant digits of
    // the text. 360.0000000000001 and 359.99999999999994 differ from 360 only beyond the 15th
    // digit and so read as 360, while 360.5 and 2147483647.4 keep their fraction and are no whole
    // number.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  360,
                                  360.5,
                                  1e-6,
                                  0.99999999999999995,
                                  2147483647,
                                  2147483648,
                                  -2147483648,
                                  -2147483649,
                                  2147483647.4,
                                  2147483647.5,
                                  1e15,
                                  1e20,
                                  360.0000000000001,
                                  359.99999999999994,
                                  999999999999999.9};
    // The fixed seed makes the generator produce the same sequence in every run, so a failure can
    // be repeated with the same standard library.
    std::mt19937_64 random(27);
    for (int k = 0; k < 20000; ++k) {
        // The range of 3000000000 either way reaches past both ends of int32, so accepted and
        // refused numbers both turn up often.
        const auto whole = static_cast<double>(
            std::uniform_int_distribution<int64_t>(-3000000000, 3000000000)(random));
        // A power of two from 2^-60 to 4. The small ones vanish when added to a large number, the
        // middle ones fall on either side of what 15 digits can show, and the large ones give a
        // clear fraction or another whole number.
        const double nudge = std::ldexp(1.0, std::uniform_int_distribution<int>(-60, 2)(random));
        for (const double near : {whole, whole + nudge, whole - nudge, std::nextafter(whole, 0.0),
                                  std::nextafter(whole, INFINITY)})
            values.push_back(near);
    }
    // Compares optionals, so both sides also have to agree on which numbers are no whole int32.
    for (const double months : values) EXPECT_EQ(WholeMonths(months), byText(months)) << months;
}

// ---- A cell's loan -------------------------------------------------------------

TEST(CellLoan, OfASpreadHoldsNoneForAHeaderOrACellNotReached) {
    const Spread spread = Calculate(Inputs(Mode::Payment));
    // The arguments are column, then row: this is a row header, and the next line a column header.
    EXPECT_THROW(CellLoan(spread, 0, 3), std::out_of_range);
    EXPECT_THROW(CellLoan(spread, 3, 0), std::out_of_range);
    SpreadInputs inputs = Inputs(Mode::Loan);
    // The same inputs as in MathErrorPastTheCentreKeepsTheSummary: the calculation stops at the
    // first cell of column 5, so the last cell of column 4 still has a loan and the one after it
    // has none.
    inputs.values.months = 92000;
    const Spread stopped = Calculate(inputs);
    EXPECT_NO_THROW(CellLoan(stopped, 4, 11));
    EXPECT_THROW(CellLoan(stopped, 5, 1), std::out_of_range);
}

// ---- Edge cases of the modes ---------------------------------------------------

struct CellCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits only.
    const char* name;
    Mode mode;
    // The centre of the loan axis, not the loan of the checked cell. With 3000 and steps of 1000,
    // row 1 is 3000 - 5 x 1000 = -2,000 and row 3 is 0.
    double loan;
    // Where the columns are rates, 1.5 with steps of 1/2 puts a rate of 0 in column 1. Interest
    // then drops out: the payment is 100000 / 360 = 277.78, and the loan 786.7 x 360 = 283,212.
    double rate;
    double term;
    // Where the columns are payments, 225 with steps of 75 puts a payment of 0 in column 1. Over
    // 360 months 250 pays back 90000, which is a rate of 0 for a loan of 90000 and a negative rate
    // for one of 100000.
    double payment;
    // Column comes before row here, as in GridCell, whereas the grid of texts is indexed by row
    // first.
    int column;
    int row;
    // The exact text, including its leading space and the brackets around a negative amount.
    const char* text;
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

// Inputs differ from the defaults only where named.
const CellCase kCellCases[] = {
    {"LoanAxisThroughZero", Mode::Payment, 3000, 8.75, 360, 786.7, 0, 1, " ($2,000)"},
    {"LoanAxisAtZero", Mode::Payment, 3000, 8.75, 360, 786.7, 0, 3, " $0"},
    {"NegativeLoanPayment", Mode::Payment, 3000, 8.75, 360, 786.7, 4, 1, " ($15.73)"},
    {"ZeroLoanPayment", Mode::Payment, 3000, 8.75, 360, 786.7, 4, 3, " $0.00"},
    {"ZeroRateColumnHeader", Mode::Payment, 100000, 1.5, 360, 786.7, 1, 0, "  0%"},
    {"ZeroRateColumn", Mode::Payment, 100000, 1.5, 360, 786.7, 1, 6, " $277.78"},
    {"WholeRateHeader", Mode::Payment, 100000, 8, 360, 786.7, 2, 0, "  7%"},
    {"HalfRateHeader", Mode::Payment, 100000, 8, 360, 786.7, 1, 0, "  6.5%"},
    {"NoMonthsNoPayment", Mode::Payment, 100000, 8.75, 0, 786.7, 7, 11, " $0.00"},
    {"NegativeTerm", Mode::Payment, 100000, 8.75, -360, 786.7, 4, 6, " ($57.53)"},
    {"NegativeRate", Mode::Payment, 100000, -5, 360, 786.7, 4, 6, " $119.19"},
    {"LoanRowHeaders", Mode::Loan, 100000, 8.75, 360, 786.7, 0, 11, " $1,161.70"},
    {"ZeroRateLoan", Mode::Loan, 100000, 1.5, 360, 786.7, 1, 6, " $283,212"},
    {"NoMonthsNoLoan", Mode::Loan, 100000, 8.75, 0, 786.7, 4, 6, " $0"},
    {"NegativePaymentRow", Mode::Loan, 100000, 8.75, 360, 200, 4, 1, " ($22,245)"},
    {"NegativeRateLoan", Mode::Loan, 100000, -1, 360, 786.7, 4, 6, " $330,440"},
    {"ZeroPaymentColumn", Mode::Rate, 100000, 8.75, 360, 225, 1, 6, " 0.000%"},
    {"ZeroLoanRow", Mode::Rate, 5000, 8.75, 360, 786.7, 4, 1, " 0.000%"},
    {"NoMonthsNoRate", Mode::Rate, 100000, 8.75, 0, 786.7, 4, 6, " 0.000%"},
    {"PaymentsJustRepayTheLoan", Mode::Rate, 90000, 8.75, 360, 250, 4, 6, " 0.000%"},
    {"HighRate", Mode::Rate, 100000, 8.75, 360, 10000, 4, 6, " 120.000%"},
    {"PaymentsShortOfLoan", Mode::Rate, 100000, 8.75, 360, 250, 4, 6, " -0.688%"},
    {"FirstTermColumnHasNoSpace", Mode::Term, 100000, 8.75, 360, 786.7, 1, 6, "0.00"},
    {"TermAtZeroRate", Mode::Term, 100000, 0, 360, 786.7, 4, 6, " 127.11"},
    {"TermOfNoLoan", Mode::Term, 5000, 8.75, 360, 786.7, 4, 1, " 0.00"},
    {"TermAtNegativeRate", Mode::Term, 100000, -5, 360, 1000, 4, 6, " 83.42"},
    {"NegativeLoanNegativeTerm", Mode::Term, 1000, 8.75, 360, 786.7, 4, 1, " -5.01"},
    {"LongTermOneDecimal", Mode::Term, 100000, 8.75, 360, 729.5, 4, 6, " 1058.60"},
    {"VeryLongTermInGeneralText", Mode::Term, 100000, 0, 360, 0.5, 4, 6, " 2E5"},
    {"PaymentEqualToInterest", Mode::Term, 100000, 1.125, 360, 93.75, 4, 6, " 0.00"},
};

class SpreadCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(SpreadCell, ShowsTheExpectedText) {
    const CellCase& c = GetParam();
    SpreadInputs inputs = Inputs(c.mode);
    // Filled by position, so the order has to stay loan, rate, months, payment.
    inputs.values = {c.loan, c.rate, c.term, c.payment};
    const Spread spread = Calculate(inputs);
    // A zero in the table is thus a proper result and not what a stopped calculation left. A
    // payment of 93.75 on 100000 at 1.125 % equals the month's interest, for example, and gives a
    // term of 0.00 without an error.
    EXPECT_FALSE(spread.error.has_value());
    EXPECT_EQ(Texts(spread)[c.row][c.column], c.text);
}

// The last argument names each test after its case instead of its index, so a failure shows at
// once which case it was.
INSTANTIATE_TEST_SUITE_P(Modes, SpreadCell, ::testing::ValuesIn(kCellCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Spread, NoMonthsGivesZeroSummaries) {
    SpreadInputs payments = Inputs(Mode::Payment);
    payments.values.months = 0;
    const Spread paymentSpread = Calculate(payments);
    EXPECT_EQ(paymentSpread.result, 0);
    EXPECT_EQ(paymentSpread.totalPaid, 0);
    // Interest is the total paid less the loan: nothing is paid in no months, so 0 - 100000
    // remains. In Loan mode below, the loan is itself the result and 0, so the interest is 0 too.
    EXPECT_EQ(paymentSpread.interestPaid, -100000);

    SpreadInputs loans = Inputs(Mode::Loan);
    loans.values.months = 0;
    const Spread loanSpread = Calculate(loans);
    EXPECT_EQ(loanSpread.result, 0);
    EXPECT_EQ(loanSpread.totalPaid, 0);
    EXPECT_EQ(loanSpread.interestPaid, 0);
}

}  // namespace
}  // namespace engine
