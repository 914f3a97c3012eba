#include "engine/decimal_form.h"

#include <array>
#include <bit>
#include <charconv>

namespace engine {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr int kDigits = 18;
constexpr uint64_t kLowest = 100000000000000000u;  // 10^17
constexpr uint64_t kBeyond = 10 * kLowest;         // 10^18
// Decimal exponents the exact integer path starts from: 5^(17 - exponent)
// times a 53-bit significand stays within 128 bits, and the exponent can still
// rise by two.
constexpr int kFirstExponent = -15;
constexpr int kLastExponent = 15;

constexpr std::array<Wide, 18 - kFirstExponent> PowersOfFive() {
    std::array<Wide, 18 - kFirstExponent> powers{};
    Wide power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}
constexpr auto kPowersOfFive = PowersOfFive();

// The form through to_chars, for magnitudes outside the integer path.
DecimalForm ByLibrary(double value) {
    std::array<char, 32> buffer;
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::scientific, kDigits - 1);
    DecimalForm form;
    const char* p = buffer.data();
    form.negative = *p == '-';
    if (form.negative) ++p;
    for (; *p != 'e'; ++p) {
        if (*p != '.') form.digits = form.digits * 10 + static_cast<uint64_t>(*p - '0');
    }
    ++p;
    std::from_chars(*p == '+' ? p + 1 : p, end, form.exponent);
    return form;
}

// |value| x 10^(17 - exponent), rounded half to even as to_chars rounds, for
// a significand m and binary exponent b with |value| = m x 2^b.
Wide ScaledDigits(uint64_t significand, int binaryExponent, int exponent) {
    const int scale = kDigits - 1 - exponent;
    const Wide scaled = significand * kPowersOfFive[scale];
    const int shift = binaryExponent + scale;  // |value| 10^scale = scaled x 2^shift
    if (shift >= 0) return scaled << shift;
    const int drop = -shift;
    if (drop >= 128) return 0;
    Wide digits = scaled >> drop;
    const Wide rest = scaled - (digits << drop);
    const Wide half = static_cast<Wide>(1) << (drop - 1);
    if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
    return digits;
}

}  // namespace

DecimalForm EighteenDigits(double value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    // 2^power <= |value| < 2^(power + 1) for a normal value.
    const int power = biasedExponent - 1023;
    // floor(power log10 2), or one less: 78913 / 2^18 is a little below log10 2.
    const int lowest = ((power * 78913) >> 18) - (power < 0 ? 1 : 0);
    if (biasedExponent == 0 || lowest < kFirstExponent || lowest > kLastExponent) {
        return ByLibrary(value);
    }
    const uint64_t significand = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int binaryExponent = power - 52;
    DecimalForm form;
    form.negative = (bits >> 63) != 0;
    form.exponent = lowest;
    Wide digits = ScaledDigits(significand, binaryExponent, lowest);
    // Digits of 10^18 or more mean a higher exponent, or a rounding that
    // carried up to 10^18; either way the next exponent gives the form.
    while (digits >= kBeyond) {
        ++form.exponent;
        digits = ScaledDigits(significand, binaryExponent, form.exponent);
    }
    form.digits = static_cast<uint64_t>(digits);
    return form;
}

}  // namespace engine
