#pragma once

#include <QString>
#include <QtGlobal>

namespace exporting {

// How the texts that the window, the paper and the command line share are worded.
// The window and the paper speak the user's language; the command line's output and
// the files are read by scripts too, so theirs stay the English originals whatever
// the language.
enum class Wording { Original, Translated };

// `source`, marked for lupdate with QT_TRANSLATE_NOOP(context, ...), as `wording` words it.
QString Worded(Wording wording, const char* context, const char* source);

}  // namespace exporting
