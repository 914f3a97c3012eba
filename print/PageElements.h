#pragma once

// The pieces the extra printed pages (the repayment schedule, the offer
// comparison) are built from, on the payment chart's page.

#include <functional>
#include <utility>

#include "print/Qrchart.h"

// Page units: pixels at 96 per inch, as the payment chart uses.
inline constexpr double kPageLeft = 45;
inline constexpr double kPageWidth = 695;
inline constexpr double kPageTop = 80;

inline ChartElement TextElement(const QString& name, const QRectF& rect, const QString& text,
                                const QFont& font, Qt::Alignment alignment = Qt::AlignLeft) {
    return {name, ChartElement::Kind::Label, rect, text, font, alignment};
}

// A rule across the page at `y`.
inline ChartElement RuleElement(double y) {
    return {QStringLiteral("rule"),
            ChartElement::Kind::Rule,
            QRectF(kPageLeft, y, kPageWidth, 4),
            {},
            {},
            {}};
}

inline ChartElement DrawingElement(const QString& name, const QRectF& rect,
                                   std::function<void(QPainter&, const QRectF&)> draw) {
    ChartElement element{name, ChartElement::Kind::Drawing, rect, {}, {}, {}};
    element.draw = std::move(draw);
    return element;
}
