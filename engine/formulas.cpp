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
    : months_(months), monthlyRate_(monthlyRate) {
    fpu::ClearStaleFlags();
    if (months == 0 || monthlyRate == 0) return;
    const long double growthLog = std::log(1.0L + monthlyRate);
    // The discount factor is stored before the subtraction; that fixes the last bits.
    discount_ = Stored(std::exp(-static_cast<long double>(months) * growthLog));
}

double MonthlyPaymentAtRate::operator()(double principal) const {
    fpu::ClearStaleFlags();
    if (months_ == 0) return 0;
    if (monthlyRate_ == 0) return Stored(principal / static_cast<long double>(months_));
    return Stored(principal * static_cast<long double>(monthlyRate_) / (1.0L - discount_));
}

double MonthlyPayment(int32_t months, double principal, double monthlyRate) {
    return MonthlyPaymentAtRate(months, monthlyRate)(principal);
}

LoanAmountAtRate::LoanAmountAtRate(int32_t months, double annualRatePercent)
    : months_(months), annualRatePercent_(annualRatePercent) {
    fpu::ClearStaleFlags();
    if (annualRatePercent == 0) return;
    const long double n = months;
    monthlyRate_ = static_cast<double>(annualRatePercent / 1200.0L);
    const double growth = static_cast<double>(1.0L + monthlyRate_);
    const long double growthLog = std::log(static_cast<long double>(growth));
    discount_ = static_cast<double>(std::exp(-n * growthLog));
    growthFactor_ = fpu::Checked(std::exp(n * growthLog));
}

double LoanAmountAtRate::operator()(double payment) const {
    fpu::ClearStaleFlags();
    if (annualRatePercent_ == 0) return Stored(static_cast<long double>(months_) * payment);
    const double unpaid = static_cast<double>(-payment * growthFactor_ + payment);
    return Stored(-((static_cast<long double>(discount_) * unpaid) / monthlyRate_));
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
