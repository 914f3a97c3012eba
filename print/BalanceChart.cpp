#include "print/BalanceChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "print/ChartAxes.h"
#include "print/Qrchart.h"

namespace {

constexpr int kFontPixels = 11;

void DrawLine(QPainter& painter, const ChartPlot& plot, const engine::Schedule& schedule,
              engine::Cents start, engine::Cents engine::ScheduleRow::*value, unsigned color) {
    QPainterPath path(plot.At(0, start));
    for (const engine::ScheduleRow& row : schedule.rows)
        path.lineTo(plot.At(row.month, row.*value));
    painter.setPen(QPen(QColor::fromRgb(color), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void DrawLegend(QPainter& painter, const QRectF& area) {
    const QFontMetricsF metrics(painter.font());
    double x = area.right();
    const double y = area.top() + metrics.height() / 2;
    const std::pair<QString, unsigned> entries[] = {
        {QStringLiteral("Cumulative interest"), kInterestLineColor},
        {QStringLiteral("Balance"), kBalanceLineColor}};
    for (const auto& [text, color] : entries) {
        const double width = metrics.horizontalAdvance(text);
        x -= width;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, area.top(), width + 1, metrics.height()), Qt::AlignLeft, text);
        painter.setPen(QPen(QColor::fromRgb(color), 2));
        painter.drawLine(QPointF(x - 24, y), QPointF(x - 4, y));
        x -= 24 + 16;
    }
}

}  // namespace

void DrawBalanceChart(QPainter& painter, const QRectF& area, const engine::Schedule& schedule,
                      const engine::RegionalSettings& rs) {
    if (schedule.rows.empty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFont font = PageFont(kFontPixels);
    painter.setFont(font);
    const QFontMetricsF metrics(font);

    const double largest =
        static_cast<double>(std::max(schedule.loan.loan, schedule.totals.interest)) / 100;
    const double top = AxisTop(largest);
    const double labelWidth = metrics.horizontalAdvance(ChartMoney(top, rs)) + 8;
    const QRectF plotArea =
        area.adjusted(labelWidth, metrics.height() * 1.8, -8, -(2 * metrics.height() + 8));
    const ChartPlot plot{plotArea, static_cast<double>(schedule.rows.size()), top};

    DrawValueAxis(painter, plot, rs);
    DrawYearAxis(painter, plot);
    DrawLine(painter, plot, schedule, schedule.loan.loan, &engine::ScheduleRow::balance,
             kBalanceLineColor);
    DrawLine(painter, plot, schedule, 0, &engine::ScheduleRow::cumulativeInterest,
             kInterestLineColor);
    DrawLegend(painter, area);
    painter.restore();
}
