// The number texts and the number reader.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "engine/spread.h"

namespace engine {
namespace {

// Only read by the tests; a test that needs other settings builds its own object, as German()
// does.
const RegionalSettings kUs = RegionalSettings::UnitedStates();

// The shortest text that reads back as the value, as the case tables write it.
std::string Shortest(double value) {
    // The shortest round-trip text of a double takes at most 24 characters, so the conversion
    // cannot run out of room here.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Swaps the roles of the comma and the full stop against the United States settings, and uses a
// symbol of several letters. Positive format 3 and negative format 8 both put the symbol last
// after a space, as in -1.235 EUR.
RegionalSettings German() {
    RegionalSettings rs;
    rs.decimalSeparator = ',';
    rs.thousandSeparator = '.';
    rs.currencySymbol = "EUR";
    rs.positiveCurrencyFormat = 3;
    rs.negativeCurrencyFormat = 8;
    return rs;
}

// The fields follow the argument order of CurrencyText, decimals before precision. FixedCase has
// them the other way round, and as both are int a swapped pair still compiles.
struct CurrencyCase {
    double value;
    int decimals;
    // Significant digits kept, which limits the decimals that can be shown as well as the size of
    // the amount.
    int precision;
    const char* text;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the type. Shortest is used because a stream prints six digits by default and would show
// 1234567.891 as 1.23457e+06.
void PrintTo(const CurrencyCase& c, std::ostream* os) {
    *os << Shortest(c.value) << ", " << c.decimals << " decimals, precision " << c.precision
        << " -> \"" << c.text << '"';
}

// Adds nothing to the base class; it ties the cases to the test body. The instantiated suite is
// called Texts/Currency, so the plain tests under the name Currency do not clash with its fixture.
class Currency : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(Currency, UnitedStatesText) {
    const CurrencyCase& c = GetParam();
    EXPECT_EQ(CurrencyText(c.value, c.decimals, c.precision, kUs), c.text) << "value " << c.value;
}

// Rounding comes before the choice of sign and layout. So -0.004 becomes a plain $0.00 without
// parentheses, and 9999999999.5 grows to eleven digits and leaves the currency form, while
// 9999999999.4 stays in it. Ties go away from zero: 0.125 and -0.125 are exact in binary and give
// 0.13 either way. With precision 5, 1234.567 has four digits before the point and room for one
// decimal, 1234.6, which is then padded to 1,234.60.
INSTANTIATE_TEST_SUITE_P(
    Texts, Currency,
    ::testing::Values(
        CurrencyCase{100000, 0, 10, "$100,000"}, CurrencyCase{786.7004, 2, 10, "$786.70"},
        CurrencyCase{-2000, 0, 10, "($2,000)"}, CurrencyCase{0, 2, 10, "$0.00"},
        CurrencyCase{-0.0, 0, 10, "$0"}, CurrencyCase{-0.004, 2, 10, "$0.00"},
        CurrencyCase{-0.4, 0, 10, "$0"}, CurrencyCase{0.125, 2, 10, "$0.13"},
        CurrencyCase{-0.125, 2, 10, "($0.13)"}, CurrencyCase{2.5, 0, 10, "$3"},
        CurrencyCase{2.675, 2, 10, "$2.67"},  // the double lies below 2.675
        CurrencyCase{999.995, 2, 10, "$1,000.00"},
        CurrencyCase{1234567.891, 2, 10, "$1,234,567.89"}, CurrencyCase{0.5, 2, 10, "$0.50"},
        // Precision 5 keeps fewer decimals; the missing ones are written as zeros.
        CurrencyCase{1011.7, 2, 5, "$1,011.70"}, CurrencyCase{1234.567, 2, 5, "$1,234.60"},
        CurrencyCase{12345.678, 2, 5, "$12,346.00"},
        // More than p digits before the point: the general text, no symbol.
        CurrencyCase{123456.78, 2, 5, "1.2346E5"}, CurrencyCase{-123456.78, 2, 5, "-1.2346E5"},
        CurrencyCase{99999.996, 2, 5, "1E5"}, CurrencyCase{12345678901.0, 0, 10, "1.23456789E10"},
        CurrencyCase{9999999999.4, 0, 10, "$9,999,999,999"},
        CurrencyCase{9999999999.5, 0, 10, "1E10"}, CurrencyCase{1e300, 2, 10, "1E300"},
        CurrencyCase{1e-300, 2, 10, "$0.00"}));

TEST(Currency, EveryNegativeFormat) {
    // The index is the format number, so the order of the entries is part of the test. Formats 0,
    // 4, 14 and 15 show the sign as parentheses, the others as a minus.
    const char* expected[] = {"($1,234.50)", "-$1,234.50",  "$-1,234.50",   "$1,234.50-",
                              "(1,234.50$)", "-1,234.50$",  "1,234.50-$",   "1,234.50$-",
                              "-1,234.50 $", "-$ 1,234.50", "1,234.50 $-",  "$ 1,234.50-",
                              "$ -1,234.50", "1,234.50- $", "($ 1,234.50)", "(1,234.50 $)"};
    RegionalSettings rs;
    // The bound has to match the length of the table above.
    for (int format = 0; format < 16; ++format) {
        rs.negativeCurrencyFormat = format;
        EXPECT_EQ(CurrencyText(-1234.5, 2, 10, rs), expected[format]) << "format " << format;
    }
}

TEST(Currency, EveryPositiveFormat) {
    // Indexed by format number too: symbol before or after, first without and then with a space.
    const char* expected[] = {"$1,234.50", "1,234.50$", "$ 1,234.50", "1,234.50 $"};
    RegionalSettings rs;
    for (int format = 0; format < 4; ++format) {
        rs.positiveCurrencyFormat = format;
        EXPECT_EQ(CurrencyText(1234.5, 2, 10, rs), expected[format]) << "format " << format;
    }
}

TEST(Currency, FollowsTheRegionalSettings) {
    const RegionalSettings rs = German();
    EXPECT_EQ(CurrencyText(1234567.5, 2, 10, rs), "1.234.567,50 EUR");
    // The exact tie 1234.5 rounds away from zero to 1235 before the sign and symbol are placed.
    EXPECT_EQ(CurrencyText(-1234.5, 0, 10, rs), "-1.235 EUR");
    // The fallback to the general text takes over the decimal comma but neither the symbol nor the
    // grouping.
    EXPECT_EQ(CurrencyText(123456.78, 2, 5, rs), "1,2346E5");
}

struct GeneralCase {
    double value;
    const char* text;
};

void PrintTo(const GeneralCase& c, std::ostream* os) {
    *os << Shortest(c.value) << " -> \"" << c.text << '"';
}

class General : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(General, FiveSignificantDigits) {
    EXPECT_EQ(GeneralText(GetParam().value, 5, kUs), GetParam().text)
        << "value " << GetParam().value;
}

// The value is rounded to five digits first and the form chosen from the result: 99999 stays plain
// but 99999.5 becomes 1E5, and 0.000099999 needs an exponent while 0.00009999951 rounds up to a
// plain 0.0001. Trailing zeros are dropped, so 200000 is 2E5.
INSTANTIATE_TEST_SUITE_P(
    Texts, General,
    ::testing::Values(GeneralCase{8.75, "8.75"}, GeneralCase{9, "9"}, GeneralCase{10.125, "10.125"},
                      GeneralCase{-0.075, "-0.075"}, GeneralCase{7.25, "7.25"},
                      GeneralCase{123456, "1.2346E5"}, GeneralCase{-123456, "-1.2346E5"},
                      GeneralCase{200000, "2E5"}, GeneralCase{99999, "99999"},
                      GeneralCase{99999.5, "1E5"}, GeneralCase{12.345649, "12.346"},
                      GeneralCase{0, "0"}, GeneralCase{-0.0, "0"}, GeneralCase{-0.000001, "-1E-6"},
                      GeneralCase{0.0001, "0.0001"}, GeneralCase{0.00009, "9E-5"},
                      GeneralCase{0.000099999, "9.9999E-5"}, GeneralCase{0.00009999951, "0.0001"},
                      GeneralCase{0.000012345, "1.2345E-5"}, GeneralCase{1e300, "1E300"},
                      GeneralCase{-1e-300, "-1E-300"},
                      GeneralCase{std::numeric_limits<double>::denorm_min(), "4.9407E-324"},
                      GeneralCase{std::numeric_limits<double>::max(), "1.7977E308"}));

TEST(General, UsesTheRegionalDecimalSeparator) {
    EXPECT_EQ(GeneralText(8.75, 5, German()), "8,75");
    // Four digits before the point and still no thousand separator, unlike the currency text.
    EXPECT_EQ(GeneralText(1234.5, 5, German()), "1234,5");
}

// Precision comes before decimals here, as in the call to FixedText.
struct FixedCase {
    double value;
    int precision;
    int decimals;
    const char* text;
};

void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << Shortest(c.value) << ", precision " << c.precision << ", " << c.decimals
        << " decimals -> \"" << c.text << '"';
}

class Fixed : public ::testing::TestWithParam<FixedCase> {};

TEST_P(Fixed, Text) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FixedText(c.value, c.precision, c.decimals, kUs), c.text) << "value " << c.value;
}

// Precision limits the digits that carry information, and decimals fixes how many are written.
// 123.4567 with precision 5 keeps two decimals, 123.46, and is padded to 123.460. Rounding may add
// a digit: 9.9996 gives 10.000, but 99999.9996 reaches six digits and turns into 1E5. A value that
// rounds to zero loses its minus sign.
INSTANTIATE_TEST_SUITE_P(
    Texts, Fixed,
    ::testing::Values(FixedCase{8.7502, 5, 3, "8.750"}, FixedCase{35.0792, 5, 3, "35.079"},
                      FixedCase{123.4567, 5, 3, "123.460"}, FixedCase{120, 5, 3, "120.000"},
                      FixedCase{-0.0001, 5, 3, "0.000"}, FixedCase{0, 5, 3, "0.000"},
                      FixedCase{-5.0125, 5, 3, "-5.013"}, FixedCase{0.0005, 5, 3, "0.001"},
                      FixedCase{9.9996, 5, 3, "10.000"}, FixedCase{123456.78, 5, 3, "1.2346E5"},
                      FixedCase{99999.9996, 5, 3, "1E5"}, FixedCase{360.00089, 5, 2, "360.00"},
                      FixedCase{1058.598, 5, 2, "1058.60"}, FixedCase{12345.5, 5, 2, "12346.00"},
                      FixedCase{200000, 5, 2, "2E5"}, FixedCase{-5.0149, 5, 2, "-5.01"},
                      FixedCase{0.005, 5, 2, "0.01"}, FixedCase{2.5, 5, 0, "3"},
                      FixedCase{-0.4, 5, 0, "0"}, FixedCase{1e-300, 5, 2, "0.00"}));

TEST(Fixed, UsesTheRegionalDecimalSeparatorAndNoThousands) {
    EXPECT_EQ(FixedText(1058.598, 5, 2, German()), "1058,60");
}

struct ValueCase {
    double value;
    const char* text;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << Shortest(c.value) << " -> \"" << c.text << '"';
}

class Value : public ::testing::TestWithParam<ValueCase> {};

// No precision is passed: the text has up to fifteen significant digits, without trailing zeros.
// That hides the binary error of 0.1 + 0.2, which prints as 0.3.
TEST_P(Value, ShortestFifteenDigitText) {
    EXPECT_EQ(ValueText(GetParam().value, kUs), GetParam().text) << "value " << GetParam().value;
}

// The plain form ends at fifteen digits before the point: 999999999999999 is written out, 1e15 is
// not. At the small end 0.00001 is still plain and 0.000001 is not, a lower limit than that of
// GeneralText, which already writes 0.00009 as 9E-5.
INSTANTIATE_TEST_SUITE_P(
    Texts, Value,
    ::testing::Values(ValueCase{100000, "100000"}, ValueCase{8.75, "8.75"}, ValueCase{360, "360"},
                      ValueCase{786.7, "786.7"}, ValueCase{360.5, "360.5"}, ValueCase{-2.5, "-2.5"},
                      ValueCase{0, "0"}, ValueCase{-0.0, "0"}, ValueCase{0.1 + 0.2, "0.3"},
                      ValueCase{1.0 / 3, "0.333333333333333"},
                      ValueCase{2.0 / 3, "0.666666666666667"},
                      ValueCase{999999999999999, "999999999999999"}, ValueCase{1e15, "1E15"},
                      ValueCase{-1234567890123456.0, "-1.23456789012346E15"},
                      ValueCase{0.00001, "0.00001"}, ValueCase{0.0000123, "0.0000123"},
                      ValueCase{0.000001, "1E-6"}, ValueCase{-1.5e-7, "-1.5E-7"},
                      ValueCase{2147483647, "2147483647"},
                      // The 18-digit form ends in ...4500; the double itself lies
                      // just below the half, but the text rounds the decimal form.
                      ValueCase{1.963045138104345, "1.96304513810435"}));

TEST(Value, UsesTheRegionalDecimalSeparator) {
    EXPECT_EQ(ValueText(8.75, German()), "8,75");
    EXPECT_EQ(ValueText(1.5e-7, German()), "1,5E-7");
}

TEST(NumberTexts, RefuseValuesThatAreNotFinite) {
    // Both infinities and NaN, since a check by comparison alone could catch the first two and let
    // NaN through.
    for (const double bad :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(CurrencyText(bad, 2, 10, kUs), MathError);
        EXPECT_THROW(GeneralText(bad, 5, kUs), MathError);
        EXPECT_THROW(FixedText(bad, 5, 3, kUs), MathError);
        EXPECT_THROW(ValueText(bad, kUs), MathError);
    }
}

// ---- Reading numbers -----------------------------------------------------------

struct ParseCase {
    const char* text;
    double value;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" -> " << Shortest(c.value);
}

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, ReadsTheNumber) {
    const double value = ParseNumber(GetParam().text, kUs);
    EXPECT_EQ(value, GetParam().value) << GetParam().text;
    // -0.0 compares equal to 0, so the line above cannot tell whether the sign of "-0" was kept.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value)) << GetParam().text;
}

// Too small a number is no error: 1e-400 reads as zero and keeps its sign. A zero mantissa stays
// zero whatever the exponent. Digits may be missing on one side of the point, as in ".5" and "5.".
INSTANTIATE_TEST_SUITE_P(
    Numbers, Parse,
    ::testing::Values(ParseCase{"8.75", 8.75}, ParseCase{"100000", 100000},
                      ParseCase{"-1234.5", -1234.5}, ParseCase{"1.5E3", 1500},
                      ParseCase{"1.5e3", 1500}, ParseCase{"2E+3", 2000}, ParseCase{"1e-2", 0.01},
                      ParseCase{"0", 0}, ParseCase{"-0", -0.0}, ParseCase{".5", 0.5},
                      ParseCase{"5.", 5}, ParseCase{"007", 7}, ParseCase{"0.1", 0.1},
                      ParseCase{"1E308", 1e308}, ParseCase{"1e-400", 0},
                      ParseCase{"-0.000e-999999", -0.0}, ParseCase{"-1e-400", -0.0}));

class ParseRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseRejects, AnythingElse) {
    EXPECT_THROW(ParseNumber(GetParam(), kUs), ConversionError) << GetParam();
}

// The whole text must be a number, so spaces, symbols and thousand separators fail at either end
// or inside. A plus is accepted in an exponent but not in front, and a lone point has no digit to
// read. Overflow is refused, unlike underflow: "1E309" throws.
INSTANTIATE_TEST_SUITE_P(Numbers, ParseRejects,
                         ::testing::Values("", " 8.75", "8.75 ", "+5", "1,234.5", "8,75", "abc",
                                           "1.2.3", "1e", "1e+", "e5", "-", ".", "-.", "1e5.5",
                                           "1E309", "-1e400000", "0x10", "inf", "nan", "8.75%",
                                           "--1", "1 000", "$5", "5E3E2"));

TEST(Parse, AcceptsTheRegionalSeparatorAndAFullStop) {
    const RegionalSettings rs = German();
    EXPECT_EQ(ParseNumber("8,75", rs), 8.75);
    EXPECT_EQ(ParseNumber("8.75", rs), 8.75);
    // The full stop counts as a decimal point even where the settings use it for thousands, so
    // this text holds two decimal separators.
    EXPECT_THROW(ParseNumber("1.234,5", rs), ConversionError);
}

// A value read from a text of up to 15 significant digits gives that text back.
TEST(Parse, ValueTextGivesBackTheTextItWasReadFrom) {
    std::mt19937_64 random(20260101);
    std::uniform_int_distribution<int> digitCount(1, 15);
    std::uniform_int_distribution<int> digit(0, 9);
    // The limits keep each text within the plain form of ValueText. At -4 the digit 1 gives
    // 0.00001, and one place further would be written 1E-6; at 15 there are at most fifteen digits
    // before the point.
    std::uniform_int_distribution<int> pointShift(-4, 15);
    for (int k = 0; k < 20000; ++k) {
        // Significant digits without a trailing zero, placed around the point.
        std::string digits;
        const int count = digitCount(random);
        for (int j = 0; j < count; ++j) digits += static_cast<char>('0' + digit(random));
        // Forces a first digit from 1 to 9; a leading zero would not come back.
        digits.front() = static_cast<char>('1' + digit(random) % 9);
        // A final zero after the point would be dropped from the text, so it is replaced.
        if (digits.back() == '0') digits.back() = '7';
        const int point = pointShift(random);
        std::string text;
        if (point <= 0) {
            // Digits 75 with point -2 give 0.0075.
            text = "0." + std::string(-point, '0') + digits;
        } else if (point >= count) {
            // Digits 75 with point 4 give 7500; these zeros do come back, as they stand before the
            // point.
            text = digits + std::string(point - count, '0');
        } else {
            text = digits.substr(0, point) + "." + digits.substr(point);
        }
        if (k % 2 == 1) text = "-" + text;
        // The first digit is nonzero, so the value is never zero and a minus sign is not lost.
        EXPECT_EQ(ValueText(ParseNumber(text, kUs), kUs), text);
    }
}

TEST(Parse, ValueTextReadsBackToTheSameText) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int k = 0; k < 20000; ++k) {
        // Scaling by powers of two up to 2^300 either way gives sizes up to about 1e91, mostly in
        // the exponent form that the test above avoids.
        const double value = std::ldexp(mantissa(random), exponent(random));
        const std::string text = ValueText(value, kUs);
        // Compares texts, not values: a double may need 17 digits, so fifteen can read back as a
        // neighbouring double, but that one must print the same.
        EXPECT_EQ(ValueText(ParseNumber(text, kUs), kUs), text) << value;
    }
}

}  // namespace
}  // namespace engine
