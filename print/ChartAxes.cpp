#include "print/ChartAxes.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

double AxisTop(double largest) {
    if (largest <= 0) return 1;
    const double raw = largest / kValueLines;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * power >= raw) return factor * power * kValueLines;
    return largest;
}

int YearStep(int years, double yearWidth, double labelWidth) {
    for (int step : {1, 2, 5, 10, 20, 50})
        if (years / step <= 12 && step * yearWidth >= labelWidth) return step;
    return 100;
}

QString ChartMoney(double amount, const engine::RegionalSettings& rs) {
    return QString::fromStdString(engine::CurrencyText(amount, 0, 17, rs));
}

void DrawValueAxis(QPainter& painter, const ChartPlot& plot, const engine::RegionalSettings& rs) {
    const QFontMetricsF metrics(painter.font());
    for (int line = 0; line <= kValueLines; ++line) {
        const double value = plot.top * line / kValueLines;
        const double y = plot.area.bottom() - plot.area.height() * line / kValueLines;
        painter.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), 0));
        painter.drawLine(QPointF(plot.area.left(), y), QPointF(plot.area.right(), y));
        painter.setPen(Qt::black);
        const QRectF label(plot.area.left() - 200 - 4, y - metrics.height() / 2, 200,
                           metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, ChartMoney(value, rs));
    }
}

void DrawYearAxis(QPainter& painter, const ChartPlot& plot) {
    const QFontMetricsF metrics(painter.font());
    const int years = static_cast<int>(std::ceil(plot.months / 12));
    // The widest label with room for a space either side.
    const double labelWidth = metrics.horizontalAdvance(QString::number(years)) +
                              2 * metrics.horizontalAdvance(QLatin1Char(' '));
    const int step = YearStep(years, plot.area.width() * 12 / plot.months, labelWidth);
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
                     Qt::AlignHCenter | Qt::AlignTop,
                     QCoreApplication::translate("ChartAxes", "Years"));
}
