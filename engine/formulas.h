#pragma once

// The four formulas of the spread. Intermediates are extended precision (long
// double); values are rounded to double where they are stored. Each formula
// throws MathError when one of its operations is invalid, divides by zero or
// overflows, whatever flags were raised before it was called.

#include <cstdint>

namespace engine {

// Level monthly payment that repays `principal` over `months` at the monthly
// rate `monthlyRate` (a fraction: 0.0072916... for 8.75 % a year).
double MonthlyPayment(int32_t months, double principal, double monthlyRate);
// MonthlyPayment for one term and monthly rate, evaluating what depends on
// them alone once for any number of principals, with the same result.
class MonthlyPaymentAtRate {
public:
    MonthlyPaymentAtRate(int32_t months, double monthlyRate);
    double operator()(double principal) const;

private:
    int32_t FMonths;
    double FMonthlyRate;
    double FDiscount = 0;  // (1 + i)^-n, stored as a double
};

// The level monthly payment of a schedule or an offer: MonthlyPayment's value,
// in a form that stays accurate for every positive rate, so that it tends to
// principal / months as the rate falls to 0. MonthlyPayment stores its discount
// factor before taking 1 - (1 + i)^-n, which leaves too few digits once n x i
// nears the precision of a double; the spread's three-decimal rates never meet that.
double LevelPayment(int32_t months, double principal, double monthlyRate);

// Loan amount (present value) that `months` payments of `payment` repay at the
// annual rate `annualRatePercent`.
double LoanAmount(int32_t months, double annualRatePercent, double payment);
// LoanAmount for one term and annual rate, evaluating what depends on them
// alone once for any number of payments, with the same result.
class LoanAmountAtRate {
public:
    LoanAmountAtRate(int32_t months, double annualRatePercent);
    double operator()(double payment) const;

private:
    int32_t FMonths;
    double FAnnualRatePercent;
    double FMonthlyRate = 0;
    double FDiscount = 0;           // (1 + i)^-n, stored as a double
    long double FGrowthFactor = 0;  // (1 + i)^n, held in extended precision
};

// Nominal annual rate in percent at which `months` level monthly payments of
// `payment` repay `loan`; 0 for no months, a loan of 0 or a payment of 0.
// MathError when no such rate exists or it does not fit in a double.
double InterestRate(int32_t months, double loan, double payment);
// Months, not rounded, in which payments of `payment` repay `loan` at the
// annual rate `annualRatePercent`; 0 for a payment of 0 or a payment that does
// not exceed the first month's interest.
double TermMonths(double loan, double payment, double annualRatePercent);

// The monthly rate a column's annual rate stands for, stored as a double.
double MonthlyRate(double annualRatePercent);

}  // namespace engine
