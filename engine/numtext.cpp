#include "engine/numtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/decimal_form.h"
#include "engine/errors.h"

namespace engine {
namespace {

// The 18 significant digits of a double's correctly rounded decimal form.
constexpr int kFullDigits = 18;

// A decimal number 0.d1 d2 d3 ... x 10^point, held as its significant digits
// without trailing zeros. Zero has no digits and no sign.
struct Decimal {
    bool negative = false;
    int count = 0;
    int point = 1;
    std::array<char, kFullDigits> digits{};

    bool IsZero() const { return count == 0; }
    // The digit at position j counted from the first significant one.
    char DigitAt(int j) const { return j >= 0 && j < count ? digits[j] : '0'; }
};

void DropTrailingZeros(Decimal& d) {
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    if (d.count == 0) d = Decimal{};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

Decimal ToDecimal(double value) {
    if (!std::isfinite(value)) throw MathError("A number is not finite.");
    Decimal d;
    if (value == 0) return d;
    const DecimalForm form = EighteenDigits(value);
    d.negative = form.negative;
    d.point = form.exponent + 1;
    d.count = kFullDigits;
    std::to_chars(d.digits.data(), d.digits.data() + d.digits.size(), form.digits);
    DropTrailingZeros(d);
    return d;
}

// Rounds to `keep` significant digits, halves away from zero.
void RoundTo(Decimal& d, int keep) {
    if (keep >= d.count) return;
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int j = keep - 1;
        while (j >= 0 && d.digits[j] == '9') d.digits[j--] = '0';
        if (j >= 0) {
            ++d.digits[j];
        } else {  // every kept digit was 9, or none was kept
            d.digits[0] = '1';
            d.count = 1;
            ++d.point;
        }
    }
    DropTrailingZeros(d);
}

// The value's 18-digit decimal form rounded half away from zero to the digits
// that keep(point) gives for its number of digits before the point.
template <typename Keep>
Decimal Rounded(double value, Keep keep) {
    Decimal d = ToDecimal(value);
    RoundTo(d, keep(d.point));
    return d;
}

// The significant digits a text keeps: no more than `precision`, and none beyond
// `decimals` places after the point.
auto KeptDigits(int decimals, int precision) {
    return [=](int point) { return std::min(point + decimals, precision); };
}

void AppendIntegerDigits(std::string& out, const Decimal& d, char thousandSeparator) {
    if (d.point <= 0) {
        out += '0';
        return;
    }
    for (int j = 0; j < d.point; ++j) {
        if (thousandSeparator != '\0' && j > 0 && (d.point - j) % 3 == 0) out += thousandSeparator;
        out += d.DigitAt(j);
    }
}

// The separator and the first `decimals` digits after the point; nothing when 0.
void AppendDecimals(std::string& out, const Decimal& d, int decimals, char decimalSeparator) {
    if (decimals <= 0) return;
    out += decimalSeparator;
    for (int k = 0; k < decimals; ++k) out += d.DigitAt(d.point + k);
}

std::string Positional(const Decimal& d, int decimals, char thousandSeparator,
                       char decimalSeparator) {
    std::string out;
    AppendIntegerDigits(out, d, thousandSeparator);
    AppendDecimals(out, d, decimals, decimalSeparator);
    return out;
}

// The general text of an already rounded value: positional unless it has more
// than `maxPoint` digits before the point or starts below 10^(minPoint - 1).
std::string General(const Decimal& d, int maxPoint, int minPoint, const RegionalSettings& rs) {
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    if (d.point > maxPoint || d.point < minPoint) {
        out += d.digits[0];
        if (d.count > 1) {
            out += rs.decimalSeparator;
            out.append(d.digits.data() + 1, d.count - 1);
        }
        out += 'E';
        out += std::to_string(d.point - 1);
        return out;
    }
    AppendIntegerDigits(out, d, '\0');
    AppendDecimals(out, d, d.count - d.point, rs.decimalSeparator);
    return out;
}

// Below 0.0001 the 5-digit general text turns scientific; the value text below 0.00001.
constexpr int kGeneralMinPoint = -3;
constexpr int kValueTextMinPoint = -4;
constexpr int kValueTextDigits = 15;

std::string PlaceCurrency(const std::string& number, bool negative, const RegionalSettings& rs) {
    // C stands for the currency symbol, N for the number.
    static constexpr std::array<std::string_view, 4> kPositive{"CN", "NC", "C N", "N C"};
    static constexpr std::array<std::string_view, 16> kNegative{
        "(CN)", "-CN",  "C-N",  "CN-",  "(NC)", "-NC",  "N-C",   "NC-",
        "-N C", "-C N", "N C-", "C N-", "C -N", "N- C", "(C N)", "(N C)"};
    const auto pick = [](const auto& table, int index) {
        return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : table[0];
    };
    const std::string_view pattern = negative ? pick(kNegative, rs.negativeCurrencyFormat)
                                              : pick(kPositive, rs.positiveCurrencyFormat);
    std::string out;
    for (const char c : pattern) {
        if (c == 'C') {
            out += rs.currencySymbol;
        } else if (c == 'N') {
            out += number;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string CurrencyAround(const std::string& number, const RegionalSettings& rs) {
    return PlaceCurrency(number, false, rs);
}

std::string CurrencyText(double value, int decimals, int precision, const RegionalSettings& rs) {
    const Decimal d = Rounded(value, KeptDigits(decimals, precision));
    if (d.point > precision && !d.IsZero()) return General(d, precision, kGeneralMinPoint, rs);
    return PlaceCurrency(Positional(d, decimals, rs.thousandSeparator, rs.decimalSeparator),
                         d.negative, rs);
}

std::string GeneralText(double value, int precision, const RegionalSettings& rs) {
    const Decimal d = Rounded(value, [=](int) { return precision; });
    return General(d, precision, kGeneralMinPoint, rs);
}

std::string FixedText(double value, int precision, int decimals, const RegionalSettings& rs) {
    const Decimal d = Rounded(value, KeptDigits(decimals, precision));
    if (d.point > precision && !d.IsZero()) return General(d, precision, kGeneralMinPoint, rs);
    return (d.negative ? "-" : "") + Positional(d, decimals, '\0', rs.decimalSeparator);
}

std::string ValueText(double value, const RegionalSettings& rs) {
    const Decimal d = Rounded(value, [](int) { return kValueTextDigits; });
    return General(d, kValueTextDigits, kValueTextMinPoint, rs);
}

double ParseNumber(const std::string& text, const RegionalSettings& rs) {
    const auto fail = [&text]() -> double {
        throw ConversionError("'" + text + "' is not a valid floating point value");
    };
    // The text is copied with a full stop as its separator, and its order of
    // magnitude noted, which tells an underflow from an overflow.
    std::string plain;
    std::size_t pos = 0;
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    if (at(pos) == '-') plain += text[pos++];
    int digits = 0;
    int magnitude = 0;  // digits before the point minus leading zeros after it
    bool significant = false;
    for (; IsDigit(at(pos)); ++pos, ++digits) {
        significant = significant || text[pos] != '0';
        if (significant) ++magnitude;
        plain += text[pos];
    }
    if (at(pos) == rs.decimalSeparator || at(pos) == '.') {
        plain += '.';
        for (++pos; IsDigit(at(pos)); ++pos, ++digits) {
            significant = significant || text[pos] != '0';
            if (!significant) --magnitude;
            plain += text[pos];
        }
    }
    if (digits == 0) return fail();
    long exponent = 0;
    if (at(pos) == 'e' || at(pos) == 'E') {
        plain += text[pos++];
        const bool negativeExponent = at(pos) == '-';
        if (at(pos) == '-' || at(pos) == '+') plain += text[pos++];
        if (!IsDigit(at(pos))) return fail();
        for (; IsDigit(at(pos)); ++pos) {
            exponent = std::min(exponent * 10 + (text[pos] - '0'), 100000L);
            plain += text[pos];
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (pos != text.size()) return fail();

    double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (magnitude + exponent > 0) return fail();
        return plain[0] == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return fail();
    }
    return value;
}

}  // namespace engine
