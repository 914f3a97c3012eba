#pragma once

// Math errors come from the floating-point status flags: an invalid operation,
// a division by zero or an overflow raised anywhere in a step makes the step
// throw MathError. Traps stay disabled; underflow and inexact stay quiet.

#include <cfenv>
#include <type_traits>

namespace engine::fpu {

inline constexpr int kMathFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Clears the math flags and throws MathError naming the first one raised.
[[noreturn]] void ThrowMathError(int flags);

// Forces `value` to be computed before anything that follows,
// so that the flags tested next include the operations that produced it.
template <typename T>
inline T Settled(T value) {
#if defined(__x86_64__)
    // In its register: the x87 stack top for long double, an SSE register for double.
    if constexpr (std::is_same_v<T, long double>) {
        asm volatile("" : "+t"(value) : : "memory");
    } else {
        asm volatile("" : "+x"(value) : : "memory");
    }
#else
    asm volatile("" : "+m"(value) : : "memory");
#endif
    return value;
}

// Throws MathError when a math flag is set; the flags of `value` count. Flags
// are sticky, so one test when a formula returns covers all its operations.
template <typename T>
inline T Checked(T value) {
    value = Settled(value);
    if (const int raised = std::fetestexcept(kMathFlags)) ThrowMathError(raised);
    return value;
}

// Stale flags left by code outside the engine must not fail a calculation.
inline void ClearStaleFlags() {
    if (std::fetestexcept(kMathFlags)) std::feclearexcept(kMathFlags);
}

// Rounds an extended value to the double that stores it; a value beyond the
// range of a double is the overflow of that store.
inline double Stored(long double value) {
    return Checked(static_cast<double>(value));
}

}  // namespace engine::fpu
