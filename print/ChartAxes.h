#pragma once

// The frame the charts share, so that they read alike: a value axis of round
// amounts with light lines across, and a time axis in years.

#include <QPointF>
#include <QRectF>
#include <QString>

#include "engine/schedule.h"

class QPainter;

// Lines across the value axis above its zero line.
inline constexpr int kValueLines = 4;

// A round top for the value axis: 1, 2, 2.5 or 5 times a power of ten per line.
double AxisTop(double largest);

// Years between two marks of the time axis, so that the labels never crowd:
// no more than a dozen marks, each at least `labelWidth` from the next when a
// year takes `yearWidth` on the axis.
int YearStep(int years, double yearWidth, double labelWidth);

// An amount as the value axis labels it: currency without cents.
QString ChartMoney(double amount, const engine::RegionalSettings& rs);

struct ChartPlot {
    QRectF area;
    double months;
    double top;  // currency units at the top edge

    QPointF At(double month, engine::Cents cents) const {
        return {area.left() + area.width() * month / months,
                area.bottom() - area.height() * (static_cast<double>(cents) / 100) / top};
    }
};

void DrawValueAxis(QPainter& painter, const ChartPlot& plot, const engine::RegionalSettings& rs);
void DrawYearAxis(QPainter& painter, const ChartPlot& plot);
