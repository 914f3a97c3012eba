#pragma once

// The calculator state kept on the main window, the form a calculation works
// on, and the four calculators.

#include <cstdint>
#include <string>

#include "engine/numtext.h"

namespace engine {

struct CalculatorState {
    // The item index of the Calculate group: engine::ModeOfIndex says which mode it is.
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

// What a calculation reads from the main window: its radio groups, its fields
// and its regional settings.
class SpreadReader {
public:
    virtual ~SpreadReader() = default;
    // Selected item of a radio group, -1 when none is selected.
    virtual int ItemIndex(Group group) const = 0;
    // Value of an edit. The rate and term fields read their text and throw
    // ConversionError when it is not a number.
    virtual long double Value(Edit edit) const = 0;
    virtual const RegionalSettings& Regional() const = 0;
};

// What a calculation reads from and writes to the main window. The calculators
// call it in exactly the order of their steps.
class SpreadForm : public SpreadReader {
public:
    virtual void SetValue(Edit edit, long double value) = 0;
    virtual void SetCellText(int column, int row, const std::string& text) = 0;
    // Selects cell (4, 6) and colours column 4 and row 6 yellow.
    virtual void HighlightCentre() = 0;
    virtual void AllowPrinting() = 0;
};

inline constexpr int kColumns = 8;
inline constexpr int kRows = 12;
inline constexpr int kCentreColumn = 4;
inline constexpr int kCentreRow = 6;

// Each calculator snapshots the four input values into the state, reads its
// inputs and step choices, calculates them (engine::Calculate), and writes the
// cells it reached in their order, the summary edits right after the centre
// cell; a complete spread ends by highlighting the centre and allowing
// printing. A ConversionError or MathError stops it where it is raised: an
// error of the calculation is thrown after the cells it reached are written.
void CalcPaymentSpread(SpreadForm& form, CalculatorState& state);
void CalcLoanSpread(SpreadForm& form, CalculatorState& state);
void CalcRateSpread(SpreadForm& form, CalculatorState& state);
void CalcTermSpread(SpreadForm& form, CalculatorState& state);
// Runs the calculator of the mode state.FCalcMode stands for; does nothing when
// it stands for none.
void RunCalculator(SpreadForm& form, CalculatorState& state);

// The term as a whole number of months: its value text must read as a 32-bit
// integer, else ConversionError.
int32_t ReadTerm(const SpreadReader& form);

}  // namespace engine
