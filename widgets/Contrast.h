#pragma once

#include <QColor>

// Text colours that stay readable whatever palette the desktop gives: the
// contrast of WCAG 2 between a text and its background.
namespace widgets {

// The least contrast a text needs (WCAG AA for normal text).
inline constexpr double kReadableContrast = 4.5;

// WCAG 2's relative luminance, from 0 (black) to 1 (white).
double RelativeLuminance(const QColor& color);
// From 1 (the same luminance) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);
// `wanted` where it reads on `background`; otherwise the same hue made darker on
// a light background or lighter on a dark one, just as far as reading needs.
QColor Readable(const QColor& wanted, const QColor& background);

}  // namespace widgets
