#pragma once

#include <QtGlobal>

// What the program says when the inputs give no valid result. Qt breaks lines at
// a line feed alone; a carriage return after it would show as a mark of its own.
// The window shows it translated; the command line's error stream keeps the original.
inline constexpr char kMathErrorText[] =
    QT_TRANSLATE_NOOP("MathErrorText",
                      "Valid results cannot be calculated using\n"
                      "the variables you have entered.\n"
                      "\n"
                      "Please try again with reasonable values.");
