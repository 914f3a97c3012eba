#pragma once

// The fields and radio groups of the main window, and the size of its grid.

namespace engine {

enum class Group { Calculate, Loan, Interest, Payments };
enum class Edit { Loan, Interest, Term, Payment, TotalPaid, InterestPaid };

inline constexpr int kColumns = 8;
inline constexpr int kRows = 12;
inline constexpr int kCentreColumn = 4;
inline constexpr int kCentreRow = 6;

}  // namespace engine
