#include "print/OfferChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "print/ChartAxes.h"
#include "print/Qrchart.h"

namespace {

constexpr int kFontPixels = 11;

// The costs are drawn to the horizon; a horizon of 0 still shows a month.
int LastMonth(const engine::OfferComparison& comparison) {
    return std::max(comparison.horizonMonths, 1);
}

engine::Cents Largest(const engine::OfferComparison& comparison) {
    engine::Cents largest = 0;
    for (const engine::OfferResult& offer : comparison.offers)
        for (int month = 0; month <= LastMonth(comparison); ++month)
            largest = std::max(largest, offer.costByMonth[static_cast<std::size_t>(month)]);
    return largest;
}

void DrawCost(QPainter& painter, const ChartPlot& plot, const std::vector<engine::Cents>& cost,
              int lastMonth, unsigned color) {
    QPainterPath path(plot.At(0, cost.front()));
    for (int month = 1; month <= lastMonth; ++month)
        path.lineTo(plot.At(month, cost[static_cast<std::size_t>(month)]));
    painter.setPen(QPen(QColor::fromRgb(color), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void DrawLegend(QPainter& painter, const QRectF& area, const std::vector<std::string>& names) {
    const QFontMetricsF metrics(painter.font());
    double x = area.left() + 8;
    const double y = area.top() + metrics.height() / 2;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString text = QString::fromStdString(names[i]);
        painter.setPen(QPen(QColor::fromRgb(kOfferLineColors.at(i)), 2));
        painter.drawLine(QPointF(x, y), QPointF(x + 20, y));
        x += 24;
        const double width = metrics.horizontalAdvance(text);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, area.top(), width + 1, metrics.height()), Qt::AlignLeft, text);
        x += width + 16;
    }
}

}  // namespace

void DrawOfferChart(QPainter& painter, const QRectF& area,
                    const engine::OfferComparison& comparison,
                    const std::vector<std::string>& names, const engine::RegionalSettings& rs) {
    if (comparison.offers.empty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(PageFont(kFontPixels));
    const QFontMetricsF metrics(painter.font());

    const double top = AxisTop(static_cast<double>(Largest(comparison)) / 100);
    const double labelWidth = metrics.horizontalAdvance(ChartMoney(top, rs)) + 8;
    const QRectF plotArea =
        area.adjusted(labelWidth, metrics.height() * 1.8, -8, -(2 * metrics.height() + 8));
    const ChartPlot plot{plotArea, static_cast<double>(LastMonth(comparison)), top};

    DrawValueAxis(painter, plot, rs);
    DrawYearAxis(painter, plot);
    for (std::size_t i = 0; i < comparison.offers.size(); ++i)
        DrawCost(painter, plot, comparison.offers[i].costByMonth, LastMonth(comparison),
                 kOfferLineColors.at(i));
    DrawLegend(painter, area, names);
    painter.restore();
}
