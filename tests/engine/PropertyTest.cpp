// Whatever the inputs, reading them and calculating end either with every cell
// reached or in a math or conversion error: never a text showing an infinity or
// a NaN, never a crash, and never a floating-point flag left to fail the next
// calculation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cfenv>
#include <cmath>
#include <limits>
#include <random>

#include "engine/spread.h"

namespace engine {
namespace {

// Draws the test's inputs from one seeded generator, so a draw depends on how many came before it:
// adding or reordering a call changes the inputs that follow. The extreme amounts are picked by
// hand because a plain random double would hardly ever land on them.
class InputSource {
public:
    explicit InputSource(uint64_t seed) : random_(seed) {}

    // Zeros, signs, the ends of the double range and ordinary amounts.
    double Amount() {
        switch (Pick(8)) {
            case 0:
                return 0;
            case 1:
                return Sign() * std::numeric_limits<double>::denorm_min();
            case 2:
                // The exponents span the finite doubles: -1074 gives the smallest subnormal and
                // 1023 the largest power of two, while 1024 would already be infinite.
                return Sign() * std::ldexp(1.0, Between(-1074, 1023));
            case 3:
                return Sign() * std::numeric_limits<double>::max();
            case 4:
                return Sign() * Between(0, 10) * 75.0;
            default:
                // Exponential of a uniform draw, so small and large magnitudes are equally likely:
                // from about 0.0067 up to about 1.2 million.
                return Sign() * std::exp(std::uniform_real_distribution<double>(-5, 14)(random_));
        }
    }

    std::string Rate() {
        switch (Pick(6)) {
            case 0:
                return Garbage();
            case 1:
                return ValueText(Sign() * Between(0, 2400) / 2.0, RegionalSettings{});
            default:
                return ValueText(Amount(), RegionalSettings{});
        }
    }

    std::string Term() {
        switch (Pick(8)) {
            case 0:
                return Garbage();
            case 1:
                return ValueText(Amount(), RegionalSettings{});
            case 2:
                // Sign() is a double, so the product is too, and std::to_string writes it with six
                // decimals: -12 becomes "-12.000000".
                return std::to_string(Sign() * Between(0, 2147483647));
            case 3:
                return std::to_string(Between(-3, 3));
            default:
                return std::to_string(Between(0, 600));
        }
    }

    int Index() { return Between(-1, 9); }

private:
    // n must be at least 1, since the distribution needs low <= high.
    int Pick(int n) { return Between(0, n - 1); }
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    double Sign() { return Pick(3) == 0 ? -1 : 1; }
    std::string Garbage() {
        static const char* texts[] = {"", "abc", "1.2.3", "-", "1e", "12a", "1E400", "NaN", "inf"};
        // The 9 must stay equal to the number of texts above, or the index runs past the array.
        return texts[Pick(9)];
    }

    std::mt19937_64 random_;
};

bool ShowsNoNonFinite(const std::string& text) {
    std::string lower(text.size(), ' ');
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("nan") == std::string::npos && lower.find("inf") == std::string::npos;
}

// The inputs as a window reads them: the rate and the term from their texts.
SpreadInputs ReadInputs(InputSource& source, Mode mode) {
    SpreadInputs inputs;
    inputs.mode = mode;
    inputs.values.loan = source.Amount();
    inputs.values.payment = source.Amount();
    // A text that does not parse throws here, so the term and the step indexes are not drawn and
    // the next round carries on from this point of the sequence.
    inputs.values.rate = ParseNumber(source.Rate(), {});
    inputs.values.months = ParseNumber(source.Term(), {});
    inputs.rowStep = source.Index();
    inputs.columnStep = source.Index();
    return inputs;
}

TEST(SpreadProperty, EveryInputEndsInTextsOrAnError) {
    InputSource source(424242);
    int completed = 0;
    int mathErrors = 0;
    int conversionErrors = 0;
    for (int k = 0; k < 4000; ++k) {
        SpreadInputs inputs;
        try {
            inputs = ReadInputs(source, kModes[k % 4]);
        } catch (const ConversionError&) {
            ++conversionErrors;
            continue;
        }
        const InputValues& in = inputs.values;
        // Built before Calculate so that no formatting runs between the calculation and the flag
        // check, where it could raise flags of its own.
        const std::string described = "mode " + std::to_string(k % 4) + " loan " +
                                      ValueText(in.loan, {}) + " payment " +
                                      ValueText(in.payment, {}) + " rate " +
                                      ValueText(in.rate, {}) + " term " + ValueText(in.months, {});
        const Spread spread = Calculate(inputs);
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << described;
        const int cells = static_cast<int>(CellOrder(inputs.mode).size());
        if (!spread.error) {
            ++completed;
            EXPECT_EQ(spread.reached, cells) << described;
        } else {
            // Adds to the same counter as the texts rejected while reading; an error of a kind
            // other than Math counts as a conversion error.
            ++(spread.error->kind == ErrorKind::Math ? mathErrors : conversionErrors);
            EXPECT_LT(spread.reached, cells) << described;
        }
        // Checked after errors as well: a calculation that stopped later may already have its
        // summary, which must then be finite.
        if (SummaryReached(spread)) {
            EXPECT_TRUE(std::isfinite(spread.result)) << described;
            EXPECT_TRUE(std::isfinite(spread.totalPaid)) << described;
            EXPECT_TRUE(std::isfinite(spread.interestPaid)) << described;
        }
        const GridTexts texts = FormatSpread(spread, {});
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                if (row == 0 && column == 0) continue;
                const std::string& text = texts[row][column];
                EXPECT_TRUE(ShowsNoNonFinite(text)) << text;
                // The texts are indexed row first while the cell is given column first. A cell has
                // text exactly when the calculation reached it.
                EXPECT_EQ(text.empty(), !Reached(spread, {column, row})) << described;
            }
        }
    }
    // The inputs reach every ending.
    EXPECT_GT(completed, 400);
    // Without these minimums the loop could pass while nearly all inputs ended the same way.
    EXPECT_GT(mathErrors, 100);
    EXPECT_GT(conversionErrors, 100);
}

}  // namespace
}  // namespace engine
