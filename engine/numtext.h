#pragma once

// Number texts: every float-to-text form of the program, and the one
// text-to-float reader. They take separators and the currency symbol from a
// RegionalSettings value, never from the C or C++ locale.

#include <string>

namespace engine {

struct RegionalSettings {
    char decimalSeparator = '.';
    char thousandSeparator = ',';
    std::string currencySymbol = "$";
    // Positive formats: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
    int positiveCurrencyFormat = 0;
    // Negative formats, numbered as the classic Windows regional settings:
    // 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-",
    // 8 "-1 $", 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1", 13 "1- $", 14 "($ 1)", 15 "(1 $)".
    int negativeCurrencyFormat = 0;
    // Where the percent sign goes: 0 "1%", 1 "1 %", 2 "%1", 3 "% 1".
    int percentFormat = 0;

    static RegionalSettings UnitedStates() { return {}; }
};

// All texts round the double's 18-significant-digit decimal form half away
// from zero to the digits they keep; a value that rounds to zero has no sign.
// They throw MathError for an infinity or a NaN, which no calculation lets through.

// Currency text with d decimals and precision p ("$786.70", "($2,000)"). A value
// with more than p digits before the point is written as its general text.
std::string CurrencyText(double value, int decimals, int precision, const RegionalSettings& rs);
// A positive number's text with the currency symbol placed as the regional
// settings place it ("$1000", "1000 €").
std::string CurrencyAround(const std::string& number, const RegionalSettings& rs);
// General text with p significant digits ("8.75", "1.2346E5").
std::string GeneralText(double value, int precision, const RegionalSettings& rs);
// Fixed text with precision p and d decimals ("8.750", "0.00").
std::string FixedText(double value, int precision, int decimals, const RegionalSettings& rs);
// The shortest general text of up to 15 significant digits, scientific only for
// magnitudes of 1e15 and more or below 0.00001 ("100000", "8.75"). Used for the
// settings file, the printed chart's rate and term, and the term's integer read.
std::string ValueText(double value, const RegionalSettings& rs);
// Reads a plain decimal number ("-1234.5", "1.5E3"), accepting the regional
// decimal separator or a full stop; throws ConversionError for anything else,
// including an empty text and a number beyond the range of a double. A number
// too small for a double reads as zero.
double ParseNumber(const std::string& text, const RegionalSettings& rs);

}  // namespace engine
