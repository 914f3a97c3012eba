#pragma once

#include <QFont>

// The dialogs were laid out in pixels for fonts given by their pixel height (11 is
// 8 point at 96 dots per inch); pixel sizes keep text and layout in step whatever
// the screen's dots per inch. Liberation Sans has the metrics of the sans-serif
// faces the layout was drawn for.
QFont DialogFont(int pixelHeight, QFont::Weight weight = QFont::Normal);
