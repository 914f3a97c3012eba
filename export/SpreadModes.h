#pragma once

// What each calculation mode is called on the command line and in the exported
// file, how many decimals its numbers are written with there, and the corner
// text of its grid. What a mode takes and gives is the engine's (engine::Describe).

#include <QString>
#include <optional>

#include "engine/spread.h"

namespace exporting {

struct ModeFormat {
    const char* name;  // "payment", "loan", "rate", "term"
    // Decimals of the plain numbers of the row headers, column headers and body.
    int rowDecimals;
    int columnDecimals;
    int bodyDecimals;
};

const ModeFormat& FormatOf(engine::Mode mode);
// The corner text of the mode's grid (" Loan / Rate"), in the user's language:
// the window's grid, the copied and exported spread and the printed chart show it.
QString CornerText(engine::Mode mode);
// The mode a name gives, or nothing.
std::optional<engine::Mode> ModeByName(const char* name);

// The label of a field in the window ("Loan", "Months", "Total Amount Paid").
const char* FieldLabel(engine::Edit edit);
// The name of an input on the command line and in the file ("loan", "months").
const char* InputName(engine::Edit edit);
// The name of an increment group there ("loan-step", "rate-step", "payment-step").
const char* StepOptionName(engine::Group group);

}  // namespace exporting
