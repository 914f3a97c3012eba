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
    // Whether the payment exceeds the first month's interest is decided without
    // rounding the monthly rate: a payment equal to that interest must give 0,
    // not the thousands of months that a rounded rate's last bit makes of it.
    const long double repaidShare =
        1.0L - static_cast<long double>(annualRatePercent) * loan / 1200.0L / payment;
    if (repaidShare <= 0) return 0;
    const long double share = 1.0L - static_cast<long double>(i) * loan / payment;
    // Just past the boundary the rounded rate can leave no share at all; the
    // unrounded one then stands in for it.
    const long double shareLog = std::log(share > 0 ? share : repaidShare);
    const long double growthLog = std::log(1.0L + i);
    const double years = static_cast<double>(shareLog / (-growthLog * 12));
    return Stored(static_cast<long double>(years) * 12);
}

}  // namespace engine
