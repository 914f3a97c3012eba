#include "engine/fpu_guard.h"

#include "engine/errors.h"

namespace engine::fpu {

void ThrowMathError(int flags) {
    std::feclearexcept(kMathFlags);
    if (flags & FE_INVALID) throw MathError("Invalid floating point operation");
    if (flags & FE_DIVBYZERO) throw MathError("Floating point division by zero");
    throw MathError("Floating point overflow");
}

}  // namespace engine::fpu
