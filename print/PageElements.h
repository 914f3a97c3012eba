#pragma once

// The pieces the extra printed pages (the repayment schedule, the offer
// comparison) are built from, on the payment chart's page.

#include <QFontMetricsF>
#include <QPainter>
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

// A text at (left, top) that wraps onto as many lines as `width` needs; its
// rect is as tall as those lines. It is measured a little narrower than it is
// drawn, since a printer measures a text a little wider than the screen does.
inline ChartElement WrappedTextElement(const QString& name, double left, double top, double width,
                                       const QString& text, const QFont& font) {
    const QRectF lines = QFontMetricsF(font).boundingRect(QRectF(0, 0, width * 0.95, 0),
                                                          Qt::TextWordWrap, text);
    ChartElement element = DrawingElement(
        name, QRectF(left, top, width, lines.height()),
        [text, font](QPainter& painter, const QRectF& rect) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(rect, Qt::TextWordWrap | Qt::TextDontClip | Qt::AlignLeft, text);
        });
    element.text = text;
    element.font = font;
    return element;
}
