#include "update/ShownText.h"

#include <QTextBoundaryFinder>

namespace update {

QString Shortened(const QString& text, qsizetype length) {
    if (text.size() <= length) return text;
    // One place is left for the ellipsis.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(length - 1);
    if (!characters.isAtBoundary()) characters.toPreviousBoundary();
    return text.left(characters.position()) + QChar(0x2026);
}

}  // namespace update
