#include "print/BalanceChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "print/Qrchart.h"

namespace {

constexpr int kFontPixels = 11;
constexpr int kValueLines = 4;

// A round top for the value axis: 1, 2, 2.5 or 5 times a power of ten per line.
double AxisTop(double largest) {
    if (largest <= 0) return 1;
    const double raw = largest / kValueLines;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * power >= raw) return factor * power * kValueLines;
    return largest;
}

// Years between two marks, so that the labels never crowd.
int YearStep(int years) {
    for (int step : {1, 2, 5, 10, 20, 50})
        if (years / step <= 12) return step;
    return 100;
}

QString Money(double amount, const engine::RegionalSettings& rs) {
    return QString::fromStdString(engine::CurrencyText(amount, 0, 17, rs));
}

struct Plot {
    QRectF area;
    double months;
    double top;  // currency units at the top edge

    QPointF At(double month, engine::Cents cents) const {
        return {area.left() + area.width() * month / months,
                area.bottom() - area.height() * (static_cast<double>(cents) / 100) / top};
    }
};

void DrawValueAxis(QPainter& painter, const Plot& plot, const engine::RegionalSettings& rs) {
    const QFontMetricsF metrics(painter.font());
    for (int line = 0; line <= kValueLines; ++line) {
        const double value = plot.top * line / kValueLines;
        const double y = plot.area.bottom() - plot.area.height() * line / kValueLines;
        painter.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), 0));
        painter.drawLine(QPointF(plot.area.left(), y), QPointF(plot.area.right(), y));
        painter.setPen(Qt::black);
        const QRectF label(plot.area.left() - 200 - 4, y - metrics.height() / 2, 200,
                           metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, Money(value, rs));
    }
}

void DrawYearAxis(QPainter& painter, const Plot& plot) {
    const QFontMetricsF metrics(painter.font());
    const int years = static_cast<int>(std::ceil(plot.months / 12));
    const int step = YearStep(years);
    painter.setPen(Qt::black);
    painter.drawLine(plot.area.bottomLeft(), plot.area.bottomRight());
    for (int year = step; year * 12 <= plot.months; year += step) {
        const double x = plot.area.left() + plot.area.width() * year * 12 / plot.months;
        painter.drawLine(QPointF(x, plot.area.bottom()), QPointF(x, plot.area.bottom() + 4));
        painter.drawText(QRectF(x - 30, plot.area.bottom() + 5, 60, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(year));
    }
    painter.drawText(QRectF(plot.area.left(), plot.area.bottom() + 5 + metrics.height(),
                            plot.area.width(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Years"));
}

void DrawLine(QPainter& painter, const Plot& plot, const engine::Schedule& schedule,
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

void DrawLegend(QPainter& painter, const QRectF& area, bool withPlain) {
    const QFontMetricsF metrics(painter.font());
    double x = area.right();
    const double y = area.top() + metrics.height() / 2;
    std::vector<LegendEntry> entries = {
        {QStringLiteral("Cumulative interest"), kInterestLineColor, 2},
        {QStringLiteral("Balance"), kBalanceLineColor, 2}};
    if (withPlain)
        entries.push_back(
            {QStringLiteral("Balance without extras"), kPlainBalanceLineColor, kPlainLineWidth});
    for (const auto& [text, color, lineWidth] : entries) {
        const double width = metrics.horizontalAdvance(text);
        x -= width;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, area.top(), width + 1, metrics.height()), Qt::AlignLeft, text);
        painter.setPen(QPen(QColor::fromRgb(color), lineWidth));
        painter.drawLine(QPointF(x - 24, y), QPointF(x - 4, y));
        x -= 24 + 16;
    }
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
    const double labelWidth = metrics.horizontalAdvance(Money(top, rs)) + 8;
    const QRectF plotArea =
        area.adjusted(labelWidth, metrics.height() * 1.8, -8, -(2 * metrics.height() + 8));
    const std::size_t months = withPlain ? std::max(schedule.rows.size(), planned.plain.rows.size())
                                         : schedule.rows.size();
    const Plot plot{plotArea, static_cast<double>(months), top};

    DrawValueAxis(painter, plot, rs);
    DrawYearAxis(painter, plot);
    if (withPlain)
        DrawLine(painter, plot, planned.plain, schedule.loan.loan, &engine::ScheduleRow::balance,
                 kPlainBalanceLineColor, kPlainLineWidth);
    DrawLine(painter, plot, schedule, schedule.loan.loan, &engine::ScheduleRow::balance,
             kBalanceLineColor);
    DrawLine(painter, plot, schedule, 0, &engine::ScheduleRow::cumulativeInterest,
             kInterestLineColor);
    DrawLegend(painter, area, withPlain);
    painter.restore();
}
