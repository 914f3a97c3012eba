#pragma once

// The repayment schedule of one loan: month by month, how much of each payment
// is interest, how much repays the loan, what the borrower pays beyond it, and
// what is still owed. Money is kept in whole cents, so that every row adds up
// exactly and the balance ends at 0.00.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/numtext.h"
#include "engine/payment_dates.h"

namespace engine {

using Cents = int64_t;

// Ten trillion: a loan or a payment below it keeps its cents in a double, and
// payments adding up to less keep every total exact in a double and its text.
inline constexpr double kLargestAmount = 1e13;

// A loan as the spread knows it: the unrounded values of one grid cell.
struct SpreadLoan {
    double loan = 0;
    double annualRatePercent = 0;
    double months = 0;  // not a whole number when the grid calculated it
    double payment = 0;

    // What the grid's Total Amount Paid would show for it: payment x months, unrounded.
    long double TotalPaid() const;
};

// The loan of the fields of the payment grid, its payment the level payment of
// the loan, the rate and the term: for the rates the grid holds, the grid's
// payment but for its last bits; for rates far smaller, close to loan / months
// where the grid's formula runs out of digits.
SpreadLoan PaymentLoan(double loan, double annualRatePercent, int32_t months);

// A loan as the schedule repays it: `payment` is the regular payment.
struct ScheduleLoan {
    Cents loan = 0;
    double annualRatePercent = 0;
    int32_t months = 0;
    Cents payment = 0;
};

// Why a loan has no repayment schedule.
enum class NotRepaidReason {
    NegativeRate,
    RateTooLarge,
    AmountsTooLarge,
    NoLoan,           // the loan is not above 0.00
    PaymentTooSmall,  // not above the first month's interest
    NoTerm,           // below one month
    TooLong,          // more than kMaxScheduleMonths
};

// A loan that has no repayment schedule; reason() says why (export/ words it for
// the user), what() is a fixed text for developers.
class NotRepaidError : public std::runtime_error {
public:
    explicit NotRepaidError(NotRepaidReason reason);
    NotRepaidReason reason() const { return FReason; }

private:
    NotRepaidReason FReason;
};

// An amount rounded to cents as its currency text rounds it (half away from
// zero); NotRepaidError for ten trillion or more.
Cents AmountInCents(double amount);

// The loan and the payment rounded to cents as their currency texts round them
// (half away from zero); a term with decimals becomes the whole months it
// starts, counted at the two decimals the grid shows (360.00 is 360 months,
// 257.68 is 258). NotRepaidError for amounts of ten trillion or more.
ScheduleLoan RoundedLoan(const SpreadLoan& loan);

// A month's interest: the balance times the monthly rate (the annual rate / 1200),
// rounded to cents half away from zero. The rate counts at its 15-significant-digit
// decimal value, so that 9% is exactly 0.75% a month, as on paper.
Cents MonthlyInterest(Cents balance, double annualRatePercent);

// A plan with an invalid input; `input` says which and `problem` why (export/
// words it for the user), what() is a fixed text for developers.
class PlanError : public std::invalid_argument {
public:
    enum class Input { FirstPayment, MonthlyExtra, MonthlyExtraFrom, OneOff };
    enum class Problem {
        NoFirstPaymentDate,  // not a date from the year 1 to 9899
        NegativeExtra,
        ExtraTooLarge,
        ExtraBeforeMonth1,
        ExtraAfterTerm,     // the monthly extra starts in `month`, after the term of `term` months
        OneOffOutsideTerm,  // in `month`, outside the term of `term` months
    };
    PlanError(Input input, Problem problem, int32_t month = 0, int32_t term = 0)
        : std::invalid_argument("the extra payments cannot apply to this loan"),
          input(input),
          problem(problem),
          month(month),
          term(term) {}
    Input input;
    Problem problem;
    int32_t month;
    int32_t term;
};

// A sum paid beyond the regular payment once, with the payment of `month`. A
// date becomes its month through PaymentMonthOf.
struct OneOffExtra {
    int32_t month = 0;
    Cents amount = 0;
};

// What the regular payment does after a one-off extra has lowered the balance.
enum class AfterOneOff {
    KeepPayment,  // the same payment, so the loan is repaid sooner
    // The payment that repays the new balance over the months left, rounded to
    // the nearest cent, or up to the first cent above the next month's interest
    // where the nearest cent would not exceed it.
    KeepTerm,
};

// What the borrower pays beyond the regular payment, and when payments fall.
// The empty plan is the plain schedule.
struct ExtraPlan {
    std::optional<Date> firstPayment = {};  // the rows have no dates without it
    Cents monthlyExtra = 0;
    int32_t monthlyExtraFrom = 1;  // the first month that pays the monthly extra
    std::vector<OneOffExtra> oneOffs = {};
    AfterOneOff afterOneOff = AfterOneOff::KeepPayment;
};

struct ScheduleRow {
    int32_t month = 0;
    Cents payment = 0;  // the regular payment: interest and principal
    Cents interest = 0;
    Cents principal = 0;
    Cents balance = 0;  // owed after this payment and its extra
    Cents cumulativeInterest = 0;
    Cents extra = 0;  // paid to the balance beyond the payment
    std::optional<Date> date = {};
};

// Sums over the rows of a year, or of the whole schedule (year 0); balance and
// cumulative interest as they stand after its last month.
struct ScheduleTotals {
    int32_t year = 0;
    int32_t firstMonth = 0;
    int32_t lastMonth = 0;
    Cents payment = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents balance = 0;
    Cents cumulativeInterest = 0;
    Cents extra = 0;
};

struct Schedule {
    ScheduleLoan loan;
    std::vector<ScheduleRow> rows;
    ScheduleTotals totals;
};

// The longest schedule shown: a hundred years.
inline constexpr int32_t kMaxScheduleMonths = 1200;

// Every month pays the payment, of which the month's interest first, and then
// the month's extras (the monthly extra from its month on, and the one-off
// extras of the month) go to the balance. The last month pays what is left, so
// the balance ends at exactly 0.00: that is month `months`, or an earlier month
// when the payment, or the payment and the extras, cover what is owed; no
// payment or extra takes the balance below 0.00.
// NotRepaidError for a negative rate, a loan not above 0.00, a payment not above
// the first month's interest, a term below one month or above kMaxScheduleMonths,
// and for payments adding up to ten trillion or more. PlanError for a first
// payment date IsFirstPaymentDate refuses, a negative or too large amount, a
// monthly extra starting before month 1 or after the term, and a one-off extra
// outside the term.
Schedule MakeSchedule(const ScheduleLoan& loan, const ExtraPlan& plan = {});

// One subtotal per calendar year (`year` is e.g. 2031) when the rows have
// dates, else per year of twelve months (`year` counts from 1); the first and
// last years may be shorter.
std::vector<ScheduleTotals> YearlySubtotals(const Schedule& schedule);

// Currency text of an amount in cents, with the regional settings.
std::string MoneyText(Cents amount, const RegionalSettings& rs);

}  // namespace engine
