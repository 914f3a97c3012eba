#pragma once

#include <QRectF>

#include "engine/payoff.h"

class QPainter;

// The balance chart of a repayment schedule: the balance falling and the
// cumulative interest rising over the months, with the years marked along the
// bottom. One drawing routine for the window, the preview, the printer and PDF:
// it fills `area` in whatever units the painter's transform gives it. With
// extras, the balance of the loan without them runs beside as a thinner line.
void DrawBalanceChart(QPainter& painter, const QRectF& area, const engine::PlannedSchedule& planned,
                      const engine::RegionalSettings& rs);

// The colours of the lines, for the legend and for tests.
inline constexpr unsigned kBalanceLineColor = 0x1f5fbf;
inline constexpr unsigned kInterestLineColor = 0xc0392b;
inline constexpr unsigned kPlainBalanceLineColor = 0x7f9fcf;
inline constexpr double kPlainLineWidth = 1;
