#pragma once

#include <QString>

namespace update {

// The most characters of a server's text that a message shows: a reason phrase or a
// version of any length would otherwise make a line that runs off the screen.
inline constexpr qsizetype kShownLength = 120;

// The text as a message shows it: whole when it fits within `length` characters,
// else cut between two characters as the reader sees them and ended with "…".
QString Shortened(const QString& text, qsizetype length = kShownLength);

}  // namespace update
