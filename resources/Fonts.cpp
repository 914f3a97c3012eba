#include "Fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace {

// Start-up asks some forty times, always about the same few lists. The list of
// installed families is looked in directly: QFontDatabase::hasFamily runs the
// system's alias substitution on every call, a fraction of a millisecond. The
// installed families do not change while the program runs.
QString InstalledFamily(const QStringList& families) {
    static QHash<QString, QString> chosenFor;
    const QString key = families.join(QLatin1Char('\n'));
    const auto known = chosenFor.constFind(key);
    if (known != chosenFor.cend()) return *known;
    const QStringList installed = QFontDatabase::families();
    QString chosen = families.back();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            chosen = family;
            break;
        }
    }
    chosenFor.insert(key, chosen);
    return chosen;
}

}  // namespace

QFont LayoutFont(const QStringList& families, int pixelSize, QFont::Weight weight) {
    QFont font(InstalledFamily(families));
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
