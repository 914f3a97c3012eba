#include "print/OfferChart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "print/ChartAxes.h"
#include "print/Qrchart.h"

namespace {

constexpr int kFontPixels = 11;

// The costs are drawn to the horizon; a horizon of 0 still shows a month.
int LastMonth(const engine::OfferComparison& comparison) {
    return std::max(comparison.horizonMonths, 1);
}

// What offer `offer` costs after `month` months above the cheapest offer then.
engine::Cents AboveCheapest(const engine::OfferComparison& comparison, std::size_t offer,
                            int month) {
    return comparison.offers[offer].costByMonth[static_cast<std::size_t>(month)] -
           comparison.LowestCost(month);
}

engine::Cents Largest(const engine::OfferComparison& comparison) {
    engine::Cents largest = 0;
    for (std::size_t offer = 0; offer < comparison.offers.size(); ++offer)
        for (int month = 0; month <= LastMonth(comparison); ++month)
            largest = std::max(largest, AboveCheapest(comparison, offer, month));
    return largest;
}

void DrawCost(QPainter& painter, const ChartPlot& plot, const engine::OfferComparison& comparison,
              std::size_t offer, unsigned color) {
    QPainterPath path(plot.At(0, AboveCheapest(comparison, offer, 0)));
    for (int month = 1; month <= LastMonth(comparison); ++month)
        path.lineTo(plot.At(month, AboveCheapest(comparison, offer, month)));
    painter.setPen(QPen(QColor::fromRgb(color), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

constexpr double kSwatch = 24;  // a colour's line and the gap after it
constexpr double kLegendGap = 16;

QString Caption() {
    return QCoreApplication::translate("OfferChart",
                                       "Cost above the cheapest offer of the same month");
}

double LegendWidth(const QFontMetricsF& metrics, const std::vector<std::string>& names) {
    double width = 0;
    for (const std::string& name : names)
        width += kSwatch + metrics.horizontalAdvance(QString::fromStdString(name)) + kLegendGap;
    return width;
}

// The offers' colours, then the caption: on one line where they fit, the
// caption on a second where they do not. Returns the lines they take.
int LegendLines(const QFontMetricsF& metrics, const QRectF& area,
                const std::vector<std::string>& names) {
    return 8 + LegendWidth(metrics, names) + metrics.horizontalAdvance(Caption()) <= area.width()
               ? 1
               : 2;
}

void DrawLegend(QPainter& painter, const QRectF& area, const std::vector<std::string>& names) {
    const QFontMetricsF metrics(painter.font());
    double x = area.left() + 8;
    const double y = area.top() + metrics.height() / 2;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString text = QString::fromStdString(names[i]);
        painter.setPen(QPen(QColor::fromRgb(kOfferLineColors.at(i)), 2));
        painter.drawLine(QPointF(x, y), QPointF(x + 20, y));
        x += kSwatch;
        const double width = metrics.horizontalAdvance(text);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, area.top(), width + 1, metrics.height()), Qt::AlignLeft, text);
        x += width + kLegendGap;
    }
    const bool below = LegendLines(metrics, area, names) == 2;
    const QPointF at = below ? QPointF(area.left() + 8, area.top() + metrics.height() * 1.2)
                             : QPointF(x, area.top());
    painter.drawText(QRectF(at, QPointF(area.right(), at.y() + metrics.height())),
                     Qt::AlignLeft | Qt::TextSingleLine, Caption());
}

}  // namespace

ChartPlot DrawOfferChart(QPainter& painter, const QRectF& area,
                         const engine::OfferComparison& comparison,
                         const std::vector<std::string>& names,
                         const engine::RegionalSettings& rs) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(PageFont(kFontPixels));
    const QFontMetricsF metrics(painter.font());

    const double top = AxisTop(static_cast<double>(Largest(comparison)) / 100);
    const double labelWidth = metrics.horizontalAdvance(ChartMoney(top, rs)) + 8;
    const QRectF plotArea = area.adjusted(
        labelWidth, metrics.height() * (1.2 * LegendLines(metrics, area, names) + 0.6), -8,
        -(2 * metrics.height() + 8));
    const ChartPlot plot{plotArea, static_cast<double>(LastMonth(comparison)), top};

    DrawValueAxis(painter, plot, rs);
    DrawYearAxis(painter, plot);
    for (std::size_t i = 0; i < comparison.offers.size(); ++i)
        DrawCost(painter, plot, comparison, i, kOfferLineColors.at(i));
    DrawLegend(painter, area, names);
    painter.restore();
    return plot;
}

int OfferChartMonthAt(const ChartPlot& plot, double x) {
    const double month = (x - plot.area.left()) / plot.area.width() * plot.months;
    return std::clamp(static_cast<int>(std::lround(month)), 0, static_cast<int>(plot.months));
}
