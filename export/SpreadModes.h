#pragma once

// What each calculation mode takes and gives, in the words of the command line
// and of the exported file.

#include <array>

#include "engine/spread.h"

namespace exporting {

struct ModeInfo {
    const char* name;  // "payment", "loan", "rate", "term"
    // The corner text: modes 1 to 3 do not write it and keep the one their
    // clean grid put there.
    const char* corner;
    engine::Edit calculated;             // the field the mode fills
    std::array<engine::Edit, 3> inputs;  // the fields it reads
    engine::Group rowStep;               // the increment of the rows
    engine::Group columnStep;            // the increment of the columns
    // Decimals of the plain numbers of the row headers, column headers and body.
    int rowDecimals;
    int columnDecimals;
    int bodyDecimals;
};

inline constexpr int kModeCount = 4;

// For modes 0 to 3.
const ModeInfo& Mode(int mode);
// The mode a name gives, or -1.
int ModeByName(const char* name);

// The label of a field in the window ("Loan", "Months", "Total Amount Paid").
const char* FieldLabel(engine::Edit edit);
// The name of an input on the command line and in the file ("loan", "months").
const char* InputName(engine::Edit edit);
// The name of an increment group there ("loan-step", "rate-step", "payment-step").
const char* StepOptionName(engine::Group group);

}  // namespace exporting
