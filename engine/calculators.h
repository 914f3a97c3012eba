#pragma once

// The fields and radio groups of the main window, and the reader through which
// a cell's loan is rebuilt from them.

#include <cstdint>

#include "engine/numtext.h"

namespace engine {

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

inline constexpr int kColumns = 8;
inline constexpr int kRows = 12;
inline constexpr int kCentreColumn = 4;
inline constexpr int kCentreRow = 6;

// The term as a whole number of months: its value text must read as a 32-bit
// integer, else ConversionError.
int32_t ReadTerm(const SpreadReader& form);

}  // namespace engine
