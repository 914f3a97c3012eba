// The words of a spread, which the engine leaves to the layers that show it:
// the grid's corner and the message of a term that is no whole number.

#include <gtest/gtest.h>

#include <cmath>

#include "export/SpreadTexts.h"

using namespace exporting;

namespace {

// Sets the mode and nothing else, so the remaining inputs are those SpreadInputs starts with.
engine::Spread DefaultSpread(engine::Mode mode) {
    engine::SpreadInputs inputs;
    inputs.mode = mode;
    return engine::Calculate(inputs);
}

}  // namespace

TEST(ShownGrid, IsTheEnginesNumberTextsWithTheModesCorner) {
    // Indexed by engine::IndexOf(mode). The last two modes share a corner because both set loans
    // against payments and differ in what is calculated from them.
    const char* const corners[] = {" Loan / Rate", " Pmt / Rate", " Loan / Pmt", " Loan / Pmt"};
    const engine::RegionalSettings us = engine::RegionalSettings::UnitedStates();
    for (const engine::Mode mode : engine::kModes) {
        const engine::Spread spread = DefaultSpread(mode);
        GridTexts expected = engine::FormatSpread(spread, us);
        expected[0][0] = corners[engine::IndexOf(mode)];
        EXPECT_EQ(ShownGrid(spread, us), expected) << engine::IndexOf(mode);
        // ShownCell takes the column first while the grid is indexed row first, so the two orders
        // below are both needed to reach the same cell.
        for (int row = 0; row < engine::kRows; ++row)
            for (int column = 0; column < engine::kColumns; ++column)
                EXPECT_EQ(ShownCell(spread, {column, row}, us), expected[row][column]);
    }
}

TEST(ThrowIfStopped, WordsATermThatIsNoWholeNumberAsTheUserReadsIt) {
    // After the fraction come one above the largest 32-bit signed integer, one below the smallest,
    // a value far outside and infinity, which has a wording of its own.
    const std::pair<double, const char*> terms[] = {
        {360.5, "'360.5' is not a valid integer value"},
        {2147483648.0, "'2147483648' is not a valid integer value"},
        {-2147483649.0, "'-2147483649' is not a valid integer value"},
        {1e20, "'1E20' is not a valid integer value"},
        {INFINITY, "'not a double' is not a valid integer value"},
    };
    for (const auto& [term, message] : terms) {
        engine::SpreadInputs inputs;
        inputs.values.months = term;
        try {
            // A return without an exception reaches ADD_FAILURE; an exception of another type
            // leaves the test body, which GoogleTest reports as a failure too.
            ThrowIfStopped(engine::Calculate(inputs), engine::RegionalSettings::UnitedStates());
            ADD_FAILURE() << "no error for " << message;
        } catch (const engine::ConversionError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    engine::RegionalSettings german;
    german.decimalSeparator = ',';
    EXPECT_EQ(NotWholeMonthsMessage(360.5, german), "'360,5' is not a valid integer value");
}

TEST(ThrowIfStopped, ThrowsAMathErrorAndNothingForAWholeSpread) {
    engine::SpreadInputs inputs;
    // The last check runs the same mode with the default inputs and expects no error, so it is the
    // loan and the step that stop this spread, not the mode.
    inputs.mode = engine::Mode::Rate;
    inputs.values.loan = 1000;
    inputs.rowStep = 1;
    EXPECT_THROW(ThrowIfStopped(engine::Calculate(inputs), {}), engine::MathError);
    EXPECT_NO_THROW(ThrowIfStopped(DefaultSpread(engine::Mode::Rate), {}));
}
