#pragma once

#include <cstdint>

namespace engine {

// A double's correctly rounded 18-significant-digit decimal form, the one
// "%.17e" prints: digits x 10^(exponent - 17), with 10^17 <= digits < 10^18.
struct DecimalForm {
    bool negative = false;
    uint64_t digits = 0;
    int exponent = 0;
};

// For a finite, non-zero value. Every number text starts from this form.
DecimalForm EighteenDigits(double value);

}  // namespace engine
