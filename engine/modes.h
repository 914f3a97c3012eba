#pragma once

// The four calculation modes and what the engine knows of each: the field it
// calculates, the two axes of its spread and the input the whole spread shares.
// The layers above keep their own texts per mode in tables indexed by Mode.

#include <array>
#include <optional>

#include "engine/calculators.h"

namespace engine {

// In the order of the items of the Calculate group.
enum class Mode { Payment, Loan, Rate, Term };
inline constexpr std::array<Mode, 4> kModes = {Mode::Payment, Mode::Loan, Mode::Rate, Mode::Term};

// One axis of a spread: the field at its centre and the group of its step.
struct Axis {
    Edit centre;
    Group step;
};

struct ModeDescription {
    Edit calculated;  // the field the mode fills
    Axis rows;        // down column 0
    Axis columns;     // across row 0
    Edit shared;      // the input every cell of the spread uses as it is
};

const ModeDescription& Describe(Mode mode);

// The mode an item index of the Calculate group stands for, nothing for any
// other index (-1 when no item is selected).
std::optional<Mode> ModeOfIndex(int index);
constexpr int IndexOf(Mode mode) {
    return static_cast<int>(mode);
}

// The four inputs of a calculation. Their defaults are the program's: what the
// window starts with, what a math error puts back and what the command line
// takes for an input it is not given.
struct InputValues {
    double loan = 100000;
    double rate = 8.75;
    double months = 360;
    double payment = 786.7;
};

// The value of one of the four input fields (Loan, Interest, Term, Payment).
double InputValue(const InputValues& values, Edit edit);
double& InputValue(InputValues& values, Edit edit);

}  // namespace engine
