/*
 * Builds a sans-serif font sized in pixels, with a style hint guiding any substitution.
 */
#include "DialogFont.h"

QFont DialogFont(int pixelHeight, QFont::Weight weight) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    return font;
}
