#pragma once

// What the program says when the inputs give no valid result. Qt breaks lines at
// a line feed alone; a carriage return after it would show as a mark of its own.
inline constexpr char kMathErrorText[] =
    "Valid results cannot be calculated using\n"
    "the variables you have entered.\n"
    "\n"
    "Please try again with reasonable values.";
