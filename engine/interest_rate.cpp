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
// Within this distance of 1 a ratio's logarithm comes from its series.
constexpr long double kNearOne = 1.0L / 256;

// ln r, to the last bit near 1, where the root is decided; farther away the
// double logarithm is plenty to point the next step, and much cheaper.
long double LogOfRatio(long double r) {
    const long double u = r - 1;
    if (std::fabs(u) < kNearOne) {
        // u - u^2/2 + ... - u^8/8; the terms left out are below 2^-64 of the sum.
        long double sum = -1.0L / 8;
        for (int k = 7; k >= 1; --k) sum = 1.0L / k - u * sum;
        return u * sum;
    }
    if (r > 1e300L || r < 1e-300L) return std::log(r);
    return std::log(static_cast<double>(r));
}

struct Point {
    long double value;  // g(t)
    long double slope;  // g'(t), always negative
};

// g and its slope for n >= 1 payments, at the growth log t, for the target
// ratio a = loan / payment, whose log distance from n is excessLog = ln(n / a).
Point Evaluate(long double n, long double t, long double target, long double excessLog) {
    if (t == 0) return {excessLog, -(n + 1) / 2};
    const long double notDiscounted = -std::expm1(-n * t);  // 1 - (1 + i)^-n
    const long double rate = std::expm1(t);                 // i
    const long double value = LogOfRatio(notDiscounted / (rate * target));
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
// the rate is high, and the root of endless payments, 1 / (e^t - 1), is close.
long double FirstGuess(long double n, long double target, long double excessLog) {
    const long double mean = (n + 1) / 2;
    const long double variance = (n * n - 1) / 12;
    const long double discriminant = mean * mean - 2 * variance * excessLog;
    if (discriminant < 0) return std::log1p(1 / target);
    return 2 * excessLog / (mean + std::sqrt(discriminant));
}

// The growth log t at which n >= 1 payments repay `target` times the payment,
// for a target > 0.
long double SolveGrowthLog(int64_t months, long double target) {
    const long double n = static_cast<long double>(months);
    const long double excessLog = std::log(n / target);
    // The tangent of the convex ln f at t = 0 lies below it, so its root is a
    // bound from the left. From the right: f(t) <= n max(e^-t, e^-nt).
    long double low = 2 * excessLog / (n + 1);
    long double high = std::fmax(excessLog, excessLog / n);
    long double t = std::fmax(low, std::fmin(FirstGuess(n, target, excessLog), high));
    long double lastStep = INFINITY;
    for (int k = 0; k < kMaxSteps && high - low > kTolerance * Scale(t); ++k) {
        const Point p = Evaluate(n, t, target, excessLog);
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
