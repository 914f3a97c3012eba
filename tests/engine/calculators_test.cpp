// The four calculators driven through a recording form: what they read, what
// they write of the spread Calculate gives and in which order, and what a
// failure leaves behind.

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

struct DefaultCase {
    int mode;
    Edit calculated;
    long double value;
    long double totalPaid;
    long double interestPaid;
};

void PrintTo(const DefaultCase& c, std::ostream* os) {
    *os << "mode " << c.mode;
}

const DefaultCase kDefaultCases[] = {
    {0, Edit::Payment, 786.70040561337169L, 283212.14602081381L, 183212.14602081381L},
    {1, Edit::Loan, 99999.948441189539L, 283212.0L, 183212.05155881048L},
    {2, Edit::Interest, 8.7499943208434008L, 283212.0L, 183212.0L},
    {3, Edit::Term, 360.00089941579409L, 283212.70757040523L, 183212.70757040523L},
};

class FormDefaultSpread : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(FormDefaultSpread, WritesTheSummaryRightAfterTheCentreCell) {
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

TEST_P(FormDefaultSpread, WritesHeadersThenBodyColumnByColumnThenCloses) {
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

TEST_P(FormDefaultSpread, SnapshotsAllFourInputsBeforeReadingItsOwn) {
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

INSTANTIATE_TEST_SUITE_P(AllModes, FormDefaultSpread, ::testing::ValuesIn(kDefaultCases));

TEST(FormSpread, ReadsTheInputsOfEachModeInItsOrder) {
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

TEST(FormSpread, SnapshotHoldsTheCalculatedFieldFromBeforeTheCalculation) {
    RecordingForm form(0);
    form.payment = 123.45;
    const CalculatorState state = Calculate(form);
    EXPECT_EQ(state.FPayment, 123.45);
    EXPECT_NEAR(static_cast<double>(form.written.at(Edit::Payment)), 786.7004, 1e-4);
}

TEST(FormSpread, StepTextsOfUnusedIncrementsKeepTheirValues) {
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

TEST(FormSpread, IndexOutsideItsTableRepeatsTheCentreAndKeepsTheStepText) {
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

TEST(FormSpread, CornerIsWrittenOnlyInPaymentMode) {
    for (int mode = 0; mode < 4; ++mode) {
        RecordingForm form(mode);
        form.grid[0][0] = "before";
        Calculate(form);
        EXPECT_EQ(form.Cell(0, 0), mode == 0 ? " Loan / Rate" : "before") << "mode " << mode;
    }
}

TEST(FormSpread, RunCalculatorIgnoresUnknownModes) {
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
TEST(FormModes, EachDescriptionIsWhatItsCalculatorDoes) {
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

TEST(FormSpreadFailure, MathErrorInTheFirstCellLeavesOnlyTheHeaders) {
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

TEST(FormSpreadFailure, MathErrorPastTheCentreKeepsTheSummaryButDoesNotClose) {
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

TEST(FormSpreadFailure, MathErrorAtTheTopOfALaterColumnKeepsTheColumnsBefore) {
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

TEST(FormSpreadFailure, UnreadableRateStopsTheSnapshotHalfWritten) {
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

TEST(FormSpreadFailure, TermThatIsNoWholeInt32LeavesTheGridUntouched) {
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

TEST(FormSpreadFailure, TermModeNeedsNoWholeTerm) {
    RecordingForm form(3);
    form.termText = "360.5";
    const CalculatorState state = Calculate(form);
    EXPECT_EQ(state.FTermMonths, 360.5);
    EXPECT_TRUE(form.PrintingAllowed());
}

TEST(FormSpreadFailure, StaleFlagsFromOutsideDoNotFailACalculation) {
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    RecordingForm form(0);
    EXPECT_NO_THROW(Calculate(form));
    EXPECT_TRUE(form.PrintingAllowed());
}

// Whatever the inputs, the form receives the texts of exactly the cells the
// calculation reached, in their order, the summary right after the centre, and
// then the closing steps or the error.
TEST(FormCalculator, WritesWhatTheCalculationReached) {
    struct Case {
        int mode;
        long double loan;
        const char* rate;
        const char* term;
        int loanIndex;
        int interestIndex;
    };
    const Case cases[] = {
        {0, 100000, "8.75", "360", 3, 3},  {1, 100000, "8.75", "360", 3, 3},
        {2, 100000, "8.75", "360", 3, 3},  {3, 100000, "8.75", "360", 3, 3},
        {2, 1000, "8.75", "360", 1, 3},    {1, 100000, "8.75", "92000", 3, 3},
        {0, 100000, "7418", "-360", 3, 7}, {0, 100000, "-1198.5", "360", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " term " << c.term);
        RecordingForm form(c.mode);
        form.loan = c.loan;
        form.interestText = c.rate;
        form.termText = c.term;
        form.itemIndexes[Group::Loan] = c.loanIndex;
        form.itemIndexes[Group::Interest] = c.interestIndex;
        SpreadInputs inputs;
        inputs.mode = kModes[c.mode];
        inputs.values = {static_cast<double>(c.loan), ParseNumber(c.rate, form.regional),
                         ParseNumber(c.term, form.regional), static_cast<double>(form.payment)};
        const ModeDescription& described = Describe(inputs.mode);
        inputs.rowStep = form.itemIndexes.at(described.rows.step);
        inputs.columnStep = form.itemIndexes.at(described.columns.step);
        const Spread spread = Calculate(inputs);
        const GridTexts texts = FormatSpread(spread, form.regional);

        std::vector<Event> expected;
        for (const GridCell& cell : CellOrder(inputs.mode).first(spread.reached)) {
            expected.push_back({.kind = Kind::Cell,
                                .column = cell.column,
                                .row = cell.row,
                                .text = texts[cell.row][cell.column]});
            if (cell.column != kCentreColumn || cell.row != kCentreRow) continue;
            expected.push_back(
                {.kind = Kind::Value, .edit = described.calculated, .value = spread.result});
            expected.push_back(
                {.kind = Kind::Value, .edit = Edit::TotalPaid, .value = spread.totalPaid});
            expected.push_back(
                {.kind = Kind::Value, .edit = Edit::InterestPaid, .value = spread.interestPaid});
        }
        if (!spread.error) {
            expected.push_back({.kind = Kind::Highlight});
            expected.push_back({.kind = Kind::AllowPrinting});
            EXPECT_NO_THROW(Calculate(form));
        } else if (spread.error->kind == ErrorKind::Math) {
            EXPECT_THROW(Calculate(form), MathError);
        }
        std::vector<Event> written;
        for (const Event& e : form.events)
            if (e.kind != Kind::Read) written.push_back(e);
        ASSERT_EQ(written.size(), expected.size());
        for (std::size_t k = 0; k < written.size(); ++k) {
            EXPECT_EQ(written[k].kind, expected[k].kind) << k;
            EXPECT_EQ(written[k].edit, expected[k].edit) << k;
            EXPECT_EQ(written[k].value, expected[k].value) << k;
            EXPECT_EQ(written[k].column, expected[k].column) << k;
            EXPECT_EQ(written[k].row, expected[k].row) << k;
            EXPECT_EQ(written[k].text, expected[k].text) << k;
        }
    }
}

}  // namespace
}  // namespace engine::testing
