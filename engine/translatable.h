#pragma once

// Marks a message that a window shows for the program's translations. lupdate reads
// it as QT_TRANSLATE_NOOP (the option -tr-function-alias in translations/CMakeLists.txt)
// and the windows translate what() in the same context; the engine keeps the English
// original, which the command line prints as it is.
#define ENGINE_TRANSLATE_NOOP(context, text) text
