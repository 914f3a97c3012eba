#pragma once

#include <QFont>
#include <QStringList>

// A font of the given pixel height (11 is 8 point at 96 dots per inch) in the
// first of the families that is installed, the last one otherwise. Naming an
// installed family saves the font matcher a search for substitutes.
QFont LayoutFont(const QStringList& families, int pixelSize, QFont::Weight weight = QFont::Normal);

// Arial where installed, else its metric twin Liberation Sans.
QFont ArialFont(int pixelSize, QFont::Weight weight = QFont::Normal);
// "MS Sans Serif" where installed, else a close sans-serif.
QFont SansSerifFont(int pixelSize);
