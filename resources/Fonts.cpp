#include "Fonts.h"

#include <QFontDatabase>

QFont LayoutFont(const QStringList& families, int pixelSize, QFont::Weight weight) {
    QString chosen = families.back();
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family)) {
            chosen = family;
            break;
        }
    }
    QFont font(chosen);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QFont ArialFont(int pixelSize, QFont::Weight weight) {
    return LayoutFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, pixelSize,
                      weight);
}

QFont SansSerifFont(int pixelSize) {
    return LayoutFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("DejaVu Sans")},
                      pixelSize);
}
