#include "engine/schedule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/decimal_form.h"
#include "engine/formulas.h"

namespace engine {
namespace {

constexpr Cents kLargestTotal = 1'000'000'000'000'000;
// Rates from this many percent up would make a month's interest overflow.
constexpr double kLargestRate = 1e7;

// The numerator divided by the positive denominator, halves away from zero.
__extension__ typedef __int128 Wide;
Wide DivideRounded(Wide numerator, Wide denominator) {
    const Wide magnitude = numerator < 0 ? -numerator : numerator;
    const Wide quotient = (2 * magnitude + denominator) / (2 * denominator);
    return numerator < 0 ? -quotient : quotient;
}

Wide PowerOfTen(int exponent) {
    Wide power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// Hundredths of a value, rounded in its 18-significant-digit decimal form as
// the currency texts round it.
Cents Hundredths(double value) {
    if (value == 0) return 0;
    const DecimalForm form = EighteenDigits(value);
    // value = digits x 10^(exponent - 17), so hundredths = digits x 10^(exponent - 15).
    const int shift = 15 - form.exponent;
    if (shift > 19) return 0;
    const Wide digits = static_cast<Wide>(form.digits);
    const Wide magnitude =
        shift <= 0 ? digits * PowerOfTen(-shift) : DivideRounded(digits, PowerOfTen(shift));
    return static_cast<Cents>(form.negative ? -magnitude : magnitude);
}

// The rate's decimal value as significand x 10^exponent, the significand of at
// most 15 digits: the digits a rate typed as a decimal number was meant to have.
struct RateDecimal {
    Wide significand;
    int exponent;
};

RateDecimal DecimalRate(double annualRatePercent) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, annualRatePercent,
                                         std::chars_format::scientific, 14);
    (void)ec;
    const std::string_view written(text, static_cast<std::size_t>(end - text));
    const std::size_t e = written.find('e');
    Wide significand = 0;
    for (char c : written.substr(0, e))
        if (c >= '0' && c <= '9') significand = significand * 10 + (c - '0');
    if (written.front() == '-') significand = -significand;
    const int exponent = std::atoi(std::string(written.substr(e + 1)).c_str());
    return {significand, exponent - 14};
}

// A month's interest on the balance at the rate's decimal value.
Cents InterestOn(Cents balance, const RateDecimal& rate) {
    if (balance == 0 || rate.significand == 0) return 0;
    // Rates this small earn no cent on any balance a schedule can hold.
    if (rate.exponent < -30) return 0;
    const Wide numerator = static_cast<Wide>(balance) * rate.significand;
    if (rate.exponent >= 0) {
        return static_cast<Cents>(DivideRounded(numerator * PowerOfTen(rate.exponent), Wide{1200}));
    }
    return static_cast<Cents>(DivideRounded(numerator, 1200 * PowerOfTen(-rate.exponent)));
}

void Require(bool condition, NotRepaidReason reason) {
    if (!condition) throw NotRepaidError(reason);
}

void RequireInPlan(bool condition, PlanError::Input input, PlanError::Problem problem) {
    if (!condition) throw PlanError(input, problem);
}

void CheckExtraAmount(Cents amount, PlanError::Input input) {
    RequireInPlan(amount >= 0, input, PlanError::Problem::NegativeExtra);
    RequireInPlan(amount < kLargestTotal, input, PlanError::Problem::ExtraTooLarge);
}

void CheckPlan(const ScheduleLoan& loan, const ExtraPlan& plan) {
    using Input = PlanError::Input;
    using Problem = PlanError::Problem;
    RequireInPlan(!plan.firstPayment || IsFirstPaymentDate(*plan.firstPayment), Input::FirstPayment,
                  Problem::NoFirstPaymentDate);
    CheckExtraAmount(plan.monthlyExtra, Input::MonthlyExtra);
    RequireInPlan(plan.monthlyExtraFrom >= 1, Input::MonthlyExtraFrom, Problem::ExtraBeforeMonth1);
    if (plan.monthlyExtraFrom > loan.months)
        throw PlanError(Input::MonthlyExtraFrom, Problem::ExtraAfterTerm, plan.monthlyExtraFrom,
                        loan.months);
    for (const OneOffExtra& oneOff : plan.oneOffs) {
        CheckExtraAmount(oneOff.amount, Input::OneOff);
        if (oneOff.month < 1 || oneOff.month > loan.months)
            throw PlanError(Input::OneOff, Problem::OneOffOutsideTerm, oneOff.month, loan.months);
    }
}

// The one-off extras of each month, indexed by the month; sums stop at the
// largest total, beyond any balance.
std::vector<Cents> OneOffsByMonth(int32_t months, const std::vector<OneOffExtra>& oneOffs) {
    std::vector<Cents> byMonth(static_cast<std::size_t>(months) + 1);
    for (const OneOffExtra& oneOff : oneOffs) {
        Cents& sum = byMonth[static_cast<std::size_t>(oneOff.month)];
        sum = std::min(sum + oneOff.amount, kLargestTotal);
    }
    return byMonth;
}

// The payment that repays the balance over the months, rounded to cents as the
// payment of a new loan is, but never below the first cent above the balance's
// interest: over many months at a high rate the nearest cent can be that
// interest itself, which would repay nothing until the last month.
Cents PaymentOver(Cents balance, double annualRatePercent, int32_t months) {
    const Cents nearest =
        RoundedLoan(PaymentLoan(static_cast<double>(balance) / 100, annualRatePercent, months))
            .payment;
    return std::max(nearest, MonthlyInterest(balance, annualRatePercent) + 1);
}

void CheckRepays(const ScheduleLoan& loan) {
    using Reason = NotRepaidReason;
    Require(loan.annualRatePercent >= 0, Reason::NegativeRate);
    Require(loan.annualRatePercent < kLargestRate, Reason::RateTooLarge);
    Require(loan.loan < kLargestTotal &&
                loan.payment <= kLargestTotal / std::max(loan.months, int32_t{1}),
            Reason::AmountsTooLarge);
    Require(loan.loan > 0, Reason::NoLoan);
    Require(loan.payment > MonthlyInterest(loan.loan, loan.annualRatePercent),
            Reason::PaymentTooSmall);
    Require(loan.months >= 1, Reason::NoTerm);
    Require(loan.months <= kMaxScheduleMonths, Reason::TooLong);
}

void AddToTotals(ScheduleTotals& totals, const ScheduleRow& row) {
    if (totals.firstMonth == 0) totals.firstMonth = row.month;
    totals.lastMonth = row.month;
    totals.payment += row.payment;
    totals.interest += row.interest;
    totals.principal += row.principal;
    totals.balance = row.balance;
    totals.cumulativeInterest = row.cumulativeInterest;
    totals.extra += row.extra;
}

}  // namespace

NotRepaidError::NotRepaidError(NotRepaidReason reason)
    : std::runtime_error("the loan has no repayment schedule"), FReason(reason) {}

Cents AmountInCents(double amount) {
    if (!std::isfinite(amount) || std::fabs(amount) >= kLargestAmount) {
        throw NotRepaidError(NotRepaidReason::AmountsTooLarge);
    }
    return Hundredths(amount);
}

long double SpreadLoan::TotalPaid() const {
    return static_cast<long double>(payment) * months;
}

SpreadLoan PaymentLoan(double loan, double annualRatePercent, int32_t months) {
    return {loan, annualRatePercent, static_cast<double>(months),
            LevelPayment(months, loan, MonthlyRate(annualRatePercent))};
}

ScheduleLoan RoundedLoan(const SpreadLoan& loan) {
    ScheduleLoan rounded;
    rounded.loan = AmountInCents(loan.loan);
    rounded.payment = AmountInCents(loan.payment);
    rounded.annualRatePercent = loan.annualRatePercent;
    const Cents termHundredths = Hundredths(std::fmin(std::fmax(loan.months, -1e9), 1e9));
    const Cents wholeMonths = termHundredths / 100 + (termHundredths % 100 > 0 ? 1 : 0);
    rounded.months = static_cast<int32_t>(wholeMonths);
    return rounded;
}

Cents MonthlyInterest(Cents balance, double annualRatePercent) {
    return InterestOn(balance, DecimalRate(annualRatePercent));
}

Schedule MakeSchedule(const ScheduleLoan& loan, const ExtraPlan& plan) {
    CheckRepays(loan);
    CheckPlan(loan, plan);
    const std::vector<Cents> oneOffs = OneOffsByMonth(loan.months, plan.oneOffs);
    const RateDecimal rate = DecimalRate(loan.annualRatePercent);
    Schedule schedule;
    schedule.loan = loan;
    schedule.rows.reserve(static_cast<std::size_t>(loan.months));
    Cents payment = loan.payment;
    Cents balance = loan.loan;
    Cents cumulativeInterest = 0;
    for (int32_t month = 1; balance > 0; ++month) {
        ScheduleRow row;
        row.month = month;
        if (plan.firstPayment) row.date = PaymentDate(*plan.firstPayment, month);
        row.interest = InterestOn(balance, rate);
        const bool last = month == loan.months || payment >= balance + row.interest;
        row.payment = last ? balance + row.interest : payment;
        row.principal = row.payment - row.interest;
        balance -= row.principal;
        const Cents oneOff = std::min(oneOffs[static_cast<std::size_t>(month)], balance);
        const Cents monthly =
            month >= plan.monthlyExtraFrom ? std::min(plan.monthlyExtra, balance - oneOff) : 0;
        row.extra = oneOff + monthly;
        balance -= row.extra;
        if (oneOff > 0 && balance > 0 && plan.afterOneOff == AfterOneOff::KeepTerm) {
            payment = PaymentOver(balance, loan.annualRatePercent, loan.months - month);
        }
        cumulativeInterest += row.interest;
        row.balance = balance;
        row.cumulativeInterest = cumulativeInterest;
        schedule.rows.push_back(row);
        AddToTotals(schedule.totals, row);
    }
    return schedule;
}

std::vector<ScheduleTotals> YearlySubtotals(const Schedule& schedule) {
    std::vector<ScheduleTotals> years;
    for (const ScheduleRow& row : schedule.rows) {
        const int32_t year =
            row.date ? static_cast<int32_t>(row.date->year()) : (row.month - 1) / 12 + 1;
        if (years.empty() || years.back().year != year) years.push_back({.year = year});
        AddToTotals(years.back(), row);
    }
    return years;
}

std::string MoneyText(Cents amount, const RegionalSettings& rs) {
    return CurrencyText(static_cast<double>(amount) / 100, 2, 17, rs);
}

}  // namespace engine
