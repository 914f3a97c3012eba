#pragma once

#include <stdexcept>

namespace engine {

// A floating-point invalid operation, division by zero or overflow.
class MathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that does not read as a number (or a term that is not a 32-bit integer).
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
