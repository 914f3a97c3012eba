#include "engine/formulas.h"

#include <cmath>

#include "engine/fpu_guard.h"

namespace engine {

using fpu::Stored;

double MonthlyRate(double annualRatePercent) {
    fpu::ClearStaleFlags();
    return Stored(annualRatePercent / 1200.0L);
}

MonthlyPaymentAtRate::MonthlyPaymentAtRate(int32_t months, double monthlyRate)
    : FMonths(months), FMonthlyRate(monthlyRate) {
    fpu::ClearStaleFlags();
    if (months == 0 || monthlyRate == 0) return;
    const long double growthLog = std::log(1.0L + monthlyRate);
    // The discount factor is stored before the subtraction; that fixes the last bits.
    FDiscount = Stored(std::exp(-static_cast<long double>(months) * growthLog));
}

double MonthlyPaymentAtRate::operator()(double principal) const {
    fpu::ClearStaleFlags();
    if (FMonths == 0) return 0;
    if (FMonthlyRate == 0) return Stored(principal / static_cast<long double>(FMonths));
    return Stored(principal * static_cast<long double>(FMonthlyRate) / (1.0L - FDiscount));
}

double MonthlyPayment(int32_t months, double principal, double monthlyRate) {
    return MonthlyPaymentAtRate(months, monthlyRate)(principal);
}

double LevelPayment(int32_t months, double principal, double monthlyRate) {
    fpu::ClearStaleFlags();
    if (months == 0) return 0;
    if (monthlyRate == 0) return Stored(principal / static_cast<long double>(months));
    const long double rate = monthlyRate;
    // 1 - (1 + i)^-n, without cancellation however small i is.
    const long double repaidShare =
        -std::expm1(-static_cast<long double>(months) * std::log1p(rate));
    return Stored(principal * rate / repaidShare);
}

LoanAmountAtRate::LoanAmountAtRate(int32_t months, double annualRatePercent)
    : FMonths(months), FAnnualRatePercent(annualRatePercent) {
    fpu::ClearStaleFlags();
    if (annualRatePercent == 0) return;
    const long double n = months;
    FMonthlyRate = static_cast<double>(annualRatePercent / 1200.0L);
    const double growth = static_cast<double>(1.0L + FMonthlyRate);
    const long double growthLog = std::log(static_cast<long double>(growth));
    FDiscount = static_cast<double>(std::exp(-n * growthLog));
    FGrowthFactor = fpu::Checked(std::exp(n * growthLog));
}

double LoanAmountAtRate::operator()(double payment) const {
    fpu::ClearStaleFlags();
    if (FAnnualRatePercent == 0) return Stored(static_cast<long double>(FMonths) * payment);
    const double unpaid = static_cast<double>(-payment * FGrowthFactor + payment);
    return Stored(-((static_cast<long double>(FDiscount) * unpaid) / FMonthlyRate));
}

double LoanAmount(int32_t months, double annualRatePercent, double payment) {
    return LoanAmountAtRate(months, annualRatePercent)(payment);
}

double TermMonths(double loan, double payment, double annualRatePercent) {
    fpu::ClearStaleFlags();
    const double i = static_cast<double>(annualRatePercent / 1200.0L);
    if (payment == 0) return 0;
    if (i == 0) return Stored(static_cast<long double>(loan) / payment);
    // A payment that does not exceed the first month's interest repays nothing.
    // The rounded monthly rate decides first; the unrounded one only catches a
    // tie whose last bit the rounded rate tips the other way.
    const long double share = 1.0L - static_cast<long double>(i) * loan / payment;
    const long double repaidShare =
        1.0L - static_cast<long double>(annualRatePercent) * loan / 1200.0L / payment;
    if (share <= 0 || repaidShare <= 0) return 0;
    const long double shareLog = std::log(share);
    const long double growthLog = std::log(1.0L + i);
    const double years = static_cast<double>(shareLog / (-growthLog * 12));
    return Stored(static_cast<long double>(years) * 12);
}

}  // namespace engine
