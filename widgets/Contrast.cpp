#include "widgets/Contrast.h"

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Readable(const QColor& wanted, const QColor& background) {
    if (ContrastRatio(wanted, background) >= kReadableContrast) return wanted;
    // Black or white always reads on one side; the hue moves towards that side.
    const bool darken =
        ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background);
    const QColor hsl = wanted.toHsl();
    for (int step = 1; step <= 20; ++step) {
        const double lightness = darken ? hsl.lightnessF() * (1 - step / 20.0)
                                        : hsl.lightnessF() + (1 - hsl.lightnessF()) * step / 20.0;
        const QColor moved = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness);
        if (ContrastRatio(moved, background) >= kReadableContrast) return moved.toRgb();
    }
    return darken ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace widgets
