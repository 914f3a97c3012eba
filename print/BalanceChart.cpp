#include "print/BalanceChart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "print/ChartAxes.h"
#include "print/Qrchart.h"

namespace {

constexpr int kFontPixels = 11;

void DrawLine(QPainter& painter, const ChartPlot& plot, const engine::Schedule& schedule,
              engine::Cents start, engine::Cents engine::ScheduleRow::*value, unsigned color,
              double width = 2) {
    QPainterPath path(plot.At(0, start));
    for (const engine::ScheduleRow& row : schedule.rows)
        path.lineTo(plot.At(row.month, row.*value));
    painter.setPen(QPen(QColor::fromRgb(color), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

struct LegendEntry {
    QString text;
    unsigned color;
    double width;
};

// The sample of a line before each entry's text, and the room between entries.
constexpr double kSampleLength = 24;
constexpr double kEntryGap = 16;

// The legend at the top right, its entries in as many rows as the width needs;
// returns its height. Texts are never clipped: a printer measures them a little
// wider than the screen does.
double DrawLegend(QPainter& painter, const QRectF& area, bool withPlain) {
    const QFontMetricsF metrics(painter.font());
    std::vector<LegendEntry> entries = {
        {QCoreApplication::translate("BalanceChart", "Cumulative interest"), kInterestLineColor, 2},
        {QCoreApplication::translate("BalanceChart", "Balance"), kBalanceLineColor, 2}};
    if (withPlain)
        entries.push_back({QCoreApplication::translate("BalanceChart", "Balance without extras"),
                           kPlainBalanceLineColor, kPlainLineWidth});
    double x = area.right();
    double top = area.top();
    for (const auto& [text, color, lineWidth] : entries) {
        const double width = metrics.horizontalAdvance(text) * 1.05;
        if (x < area.right() && x - width - kSampleLength < area.left()) {
            x = area.right();
            top += metrics.height();
        }
        x -= width;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, top, width, metrics.height()),
                         Qt::AlignLeft | Qt::TextDontClip, text);
        const double y = top + metrics.height() / 2;
        painter.setPen(QPen(QColor::fromRgb(color), lineWidth));
        painter.drawLine(QPointF(x - kSampleLength, y), QPointF(x - 4, y));
        x -= kSampleLength + kEntryGap;
    }
    return top + metrics.height() - area.top();
}

}  // namespace

void DrawBalanceChart(QPainter& painter, const QRectF& area, const engine::PlannedSchedule& planned,
                      const engine::RegionalSettings& rs) {
    const engine::Schedule& schedule = planned.schedule;
    if (schedule.rows.empty()) return;
    // Without extras both lines would be one.
    const bool withPlain = schedule.totals.extra != 0 && !planned.plain.rows.empty();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFont font = PageFont(kFontPixels);
    painter.setFont(font);
    const QFontMetricsF metrics(font);

    const engine::Cents interest =
        withPlain ? std::max(schedule.totals.interest, planned.plain.totals.interest)
                  : schedule.totals.interest;
    const double largest = static_cast<double>(std::max(schedule.loan.loan, interest)) / 100;
    const double top = AxisTop(largest);
    const double labelWidth = metrics.horizontalAdvance(ChartMoney(top, rs)) + 8;
    const double legendHeight = DrawLegend(painter, area, withPlain);
    const QRectF plotArea = area.adjusted(labelWidth, legendHeight + metrics.height() * 0.8, -8,
                                          -(2 * metrics.height() + 8));
    const std::size_t months = withPlain ? std::max(schedule.rows.size(), planned.plain.rows.size())
                                         : schedule.rows.size();
    const ChartPlot plot{plotArea, static_cast<double>(months), top};

    DrawValueAxis(painter, plot, rs);
    DrawYearAxis(painter, plot);
    if (withPlain)
        DrawLine(painter, plot, planned.plain, schedule.loan.loan, &engine::ScheduleRow::balance,
                 kPlainBalanceLineColor, kPlainLineWidth);
    DrawLine(painter, plot, schedule, schedule.loan.loan, &engine::ScheduleRow::balance,
             kBalanceLineColor);
    DrawLine(painter, plot, schedule, 0, &engine::ScheduleRow::cumulativeInterest,
             kInterestLineColor);
    painter.restore();
}
