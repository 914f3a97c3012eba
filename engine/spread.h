#pragma once

// The spread engine: formulas, number texts, increment tables, the calculator
// state and the four calculators. Plain C++, no Qt: the main window reaches it
// through SpreadForm, which tests replace with a recording form.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// ---- Failures -------------------------------------------------------------

// A floating-point invalid operation, division by zero or overflow.
class MathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that does not read as a number (or a term that is not a 32-bit integer).
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---- Regional settings and number texts -----------------------------------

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

    static RegionalSettings UnitedStates() { return {}; }
};

// Currency text with d decimals and precision p ("$786.70", "($2,000)").
std::string CurrencyText(double value, int decimals, int precision, const RegionalSettings& rs);
// General text with p significant digits ("8.75", "1.2346E5").
std::string GeneralText(double value, int precision, const RegionalSettings& rs);
// Fixed text with precision p and d decimals ("8.750", "0.00").
std::string FixedText(double value, int precision, int decimals, const RegionalSettings& rs);
// The shortest general text of up to 15 significant digits, scientific only for
// magnitudes of 1e15 and more or below 0.00001 ("100000", "8.75"). Used for the
// settings file, the printed chart's rate and term, and the term's integer read.
std::string ValueText(double value, const RegionalSettings& rs);
// Reads a plain decimal number ("-1234.5", "1.5E3"), accepting the regional
// decimal separator or a full stop; throws ConversionError for anything else.
double ParseNumber(const std::string& text, const RegionalSettings& rs);

// ---- Formulas ---------------------------------------------------------------

double MonthlyPayment(int32_t months, double principal, double monthlyRate);
double LoanAmount(int32_t months, double annualRatePercent, double payment);
double InterestRate(int32_t months, double loan, double payment);
double TermMonths(double loan, double payment, double annualRatePercent);

// ---- Increment tables ------------------------------------------------------

struct Increment {
    double step;           // 0 when the index is outside the table
    const char* stepText;  // nullptr when the index is outside the table
};
Increment LoanIncrement(int itemIndex);
Increment RateIncrement(int itemIndex);
Increment PaymentIncrement(int itemIndex);

// ---- Calculator state and the form it works on -------------------------------

struct CalculatorState {
    int32_t FCalcMode = 0;
    std::string FLoanStepText = " ";
    std::string FRateStepText = " ";
    std::string FPaymentStepText = " ";
    double FLoanAmount = 0;
    double FInterestRate = 0;
    double FTermMonths = 0;
    double FPayment = 0;
};

enum class Group { Calculate, Loan, Interest, Payments };
enum class Edit { Loan, Interest, Term, Payment, TotalPaid, InterestPaid };

// What a calculation reads from and writes to the main window. The calculators
// call it in exactly the order of their steps.
class SpreadForm {
public:
    virtual ~SpreadForm() = default;
    // Selected item of a radio group, -1 when none is selected.
    virtual int ItemIndex(Group group) const = 0;
    // Value of an edit. The rate and term fields read their text and throw
    // ConversionError when it is not a number.
    virtual long double Value(Edit edit) const = 0;
    virtual void SetValue(Edit edit, long double value) = 0;
    virtual void SetCellText(int column, int row, const std::string& text) = 0;
    // Selects cell (4, 6) and colours column 4 and row 6 yellow.
    virtual void HighlightCentre() = 0;
    virtual void AllowPrinting() = 0;
    virtual const RegionalSettings& Regional() const = 0;
};

inline constexpr int kColumns = 8;
inline constexpr int kRows = 12;
inline constexpr int kCentreColumn = 4;
inline constexpr int kCentreRow = 6;

void CalcPaymentSpread(SpreadForm& form, CalculatorState& state);
void CalcLoanSpread(SpreadForm& form, CalculatorState& state);
void CalcRateSpread(SpreadForm& form, CalculatorState& state);
void CalcTermSpread(SpreadForm& form, CalculatorState& state);
// Runs the calculator of state.FCalcMode; does nothing for any other mode.
void RunCalculator(SpreadForm& form, CalculatorState& state);

}  // namespace engine
