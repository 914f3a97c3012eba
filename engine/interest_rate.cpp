// The rate at which level monthly payments repay a loan: the monthly rate
// i > -1 solving  loan = payment * (1 - (1 + i)^-n) / i.
//
// The solver works on the growth log t = ln(1 + i), where the annuity factor
// is f(t) = e^-t + e^-2t + ... + e^-nt. Its log, ln f(t), is a log-sum-exp of
// linear functions: convex, strictly decreasing, with slopes between -n and -1.
// Newton's method on g(t) = ln f(t) - ln(loan / payment) therefore moves
// monotonically towards the root from its left and converges in a few steps;
// a bracket that always holds the root catches any step that rounding spoils.

#include <cmath>
#include <cstdint>

#include "engine/errors.h"
#include "engine/formulas.h"
#include "engine/fpu_guard.h"

namespace engine {
namespace {

constexpr int kMaxSteps = 100;
// Steps below this share of the scale of t no longer change the double result.
constexpr long double kTolerance = 0x1p-58L;
// Steps this small are near enough to the root for rounding noise to show.
constexpr long double kNoiseLimit = 1e-6L;
// Below this |n t| the slope of ln f comes from its series, free of cancellation.
constexpr long double kSeriesLimit = 1e-4L;

struct Point {
    long double value;  // g(t)
    long double slope;  // g'(t), always negative
};

// g and its slope for n >= 1 payments, at the growth log t.
Point Evaluate(long double n, long double t, long double targetLog) {
    if (t == 0) return {std::log(n) - targetLog, -(n + 1) / 2};
    const long double notDiscounted = -std::expm1(-n * t);  // 1 - (1 + i)^-n
    const long double rate = std::expm1(t);                 // i
    const long double value = std::log(notDiscounted / rate) - targetLog;
    // ln f(t) = ln n - (n + 1) t / 2 + (n^2 - 1) t^2 / 24 - ... near 0.
    if (std::fabs(n * t) < kSeriesLimit) return {value, -(n + 1) / 2 + (n * n - 1) / 12 * t};
    const long double slope = n * (1 - notDiscounted) / notDiscounted - (1 + rate) / rate;
    return {value, slope};
}

long double Scale(long double t) {
    return std::fmin(std::fabs(t), 1.0L);
}

// A first guess from the quadratic Taylor polynomial of ln f at 0,
// ln n - mean t + variance t^2 / 2 (the mean and variance of the payment times
// 1 to n), which is good to second order for low rates. Where it has no root
// the rate is high, and the bound of endless payments is close.
long double FirstGuess(long double n, long double targetLog, long double low, long double high) {
    const long double mean = (n + 1) / 2;
    const long double variance = (n * n - 1) / 12;
    const long double excessLog = std::log(n) - targetLog;
    const long double discriminant = mean * mean - 2 * variance * excessLog;
    if (discriminant < 0) return high;
    const long double guess = 2 * excessLog / (mean + std::sqrt(discriminant));
    return std::fmax(low, std::fmin(guess, high));
}

// The growth log t at which n >= 1 payments repay `target` times the payment,
// for a target > 0.
long double SolveGrowthLog(int64_t months, long double target) {
    const long double n = static_cast<long double>(months);
    const long double targetLog = std::log(target);
    // The tangent of the convex ln f at t = 0 lies below it, so its root is a
    // bound from the left; the factor of endless payments, 1 / (e^t - 1),
    // exceeds f, so its root is a bound from the right.
    long double low = 2 * (std::log(n) - targetLog) / (n + 1);
    long double high = std::log1p(1 / target);
    long double t = FirstGuess(n, targetLog, low, high);
    long double lastStep = INFINITY;
    for (int k = 0; k < kMaxSteps && high - low > kTolerance * Scale(t); ++k) {
        const Point p = Evaluate(n, t, targetLog);
        if (p.value == 0) return t;
        (p.value > 0 ? low : high) = t;
        const long double step = -p.value / p.slope;
        const long double size = std::fabs(step);
        const long double tolerance = kTolerance * Scale(t);
        if (size <= tolerance) return t + step;
        // Newton's error after a step s is about C s^2, and the last two steps
        // tell C: stop when what is left is below the tolerance.
        const long double shrink = size / lastStep;
        if (std::isfinite(lastStep) && 4 * size * shrink * shrink <= tolerance) return t + step;
        // Once the steps stop shrinking, rounding noise in g is all they follow.
        if (size < kNoiseLimit * Scale(t) && size >= lastStep) return t + step;
        const long double next = t + step;
        if (p.slope < 0 && next > low && next < high) {
            t = next;
            lastStep = size;
        } else {
            t = low + (high - low) / 2;
            lastStep = INFINITY;
        }
    }
    return t;
}

[[noreturn]] void NoRate() {
    throw MathError("No interest rate repays the loan with these payments");
}

}  // namespace

double InterestRate(int32_t months, double loan, double payment) {
    fpu::ClearStaleFlags();
    if (months == 0 || loan == 0 || payment == 0) return 0;
    if (static_cast<long double>(months) * payment == loan) return 0;
    const long double target = static_cast<long double>(loan) / payment;
    long double growthLog = 0;
    if (months > 0) {
        if (!(target > 0)) NoRate();
        growthLog = SolveGrowthLog(months, target);
    } else {
        // n < 0 payments: loan / payment = -(1 + e^t + ... + e^((m-1)t)) with
        // m = -n, which is the problem of m - 1 payments at the growth log -t,
        // with the target -loan / payment - 1.
        const int64_t payments = -static_cast<int64_t>(months) - 1;
        const long double shiftedTarget = -target - 1;
        if (payments == 0 || !(shiftedTarget > 0)) NoRate();
        growthLog = -SolveGrowthLog(payments, shiftedTarget);
    }
    return fpu::Stored(1200 * std::expm1(growthLog));
}

}  // namespace engine
