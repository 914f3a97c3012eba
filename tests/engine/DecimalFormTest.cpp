// The 18-digit decimal form against what to_chars prints for "%.17e", over
// powers of two and ten, their neighbours, ties and random doubles of every size.

#include "engine/decimal_form.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace engine {
namespace {

// The pointer that to_chars returns is the only mark of where the text ends, as it writes no
// terminating null. The longest text, such as one ending in e-324, takes 25 characters of the 40.
std::string Printed(double value) {
    std::array<char, 40> buffer;
    // Precision 17 counts the digits after the point, so with the one before it there are 18.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 17);
    return std::string(buffer.data(), result.ptr);
}

// Rebuilds the printed text from the integer digits and the exponent of the first digit: 8.75 has
// to come as 875000000000000000 with exponent 0 to give 8.75000000000000000e+00.
std::string Formed(double value) {
    const DecimalForm form = EighteenDigits(value);
    const std::string digits = std::to_string(form.digits);
    std::array<char, 16> exponent;
    const int e = std::abs(form.exponent);
    // to_chars writes a sign and at least two exponent digits, hence e+00 and not e0.
    std::snprintf(exponent.data(), exponent.size(), "e%c%02d", form.exponent < 0 ? '-' : '+', e);
    return (form.negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) +
           exponent.data();
}

void ExpectSameForm(double value) {
    // Stepping from the smallest subnormal towards 0 lands on zero, which has no leading nonzero
    // digit to compare.
    if (value == 0) return;
    ASSERT_EQ(Formed(value), Printed(value)) << "bits of " << value;
}

TEST(DecimalForm, PowersOfTwoAndTheirNeighbours) {
    // From the smallest subnormal, 2^-1074, to the largest power of two in a double.
    for (int b = -1074; b <= 1023; ++b) {
        const double power = std::ldexp(1.0, b);
        ExpectSameForm(power);
        ExpectSameForm(std::nextafter(power, 0.0));
        ExpectSameForm(-std::nextafter(power, INFINITY));
    }
}

TEST(DecimalForm, PowersOfTenAndTheirNeighbours) {
    for (int e = -320; e <= 308; ++e) {
        const double power = std::pow(10.0, e);
        if (power == 0 || !std::isfinite(power)) continue;
        double below = power;
        double above = power;
        for (int k = 0; k < 4; ++k) {
            ExpectSameForm(below);
            ExpectSameForm(above);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, INFINITY);
        }
    }
}

// Doubles whose exact value ends in a 5 just after the 18th digit, where the
// form rounds half to even: small multiples of powers of two have short
// decimal expansions.
TEST(DecimalForm, ExactTies) {
    for (int b = -60; b <= 0; ++b) {
        // 2^-27 is 7.450580596923828125e-9, 19 digits with a final 5, and rounds to the even
        // ...812.
        for (uint64_t m = 1; m < 4000; m += 3)
            ExpectSameForm(std::ldexp(static_cast<double>(m), b));
    }
    for (uint64_t m = (uint64_t{1} << 53) - 3000; m < (uint64_t{1} << 53); ++m) {
        ExpectSameForm(static_cast<double>(m));
        // Times 128 these integers reach about 1.15e18, 19 digits, so one digit must be rounded
        // away.
        ExpectSameForm(std::ldexp(static_cast<double>(m), 7));
    }
}

TEST(DecimalForm, RandomBitPatterns) {
    std::mt19937_64 random(99);
    for (int k = 0; k < 1000000; ++k) {
        const uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // An exponent field of all ones gives an infinity or a NaN, which has no digits.
        if (!std::isfinite(value) || value == 0) continue;
        ExpectSameForm(value);
    }
}

TEST(DecimalForm, RandomAmountsAndRates) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> magnitude(-16, 18);
    for (int k = 0; k < 1000000; ++k) ExpectSameForm(std::pow(10.0, magnitude(random)));
    for (int cents = -200000; cents <= 200000; ++cents) ExpectSameForm(cents / 100.0 + 0.001);
}

}  // namespace
}  // namespace engine
