#pragma once

#include <QRegularExpression>

namespace exporting {

// What an offer's name may hold. The name goes as it is into the rows of the
// tables, the terminal and the printed page, so it is one line of text: no line
// break or tab that would split a row, no escape that would steer a terminal.
inline const QRegularExpression& OfferNamePattern() {
    static const QRegularExpression pattern(QStringLiteral("\\A\\P{Cc}*\\z"));
    return pattern;
}

}  // namespace exporting
