#pragma once

#include <QRectF>
#include <array>
#include <string>
#include <vector>

#include "engine/offers.h"
#include "print/ChartAxes.h"

class QPainter;

// How much more each offer costs than the cheapest offer of the same month,
// month by month up to the horizon, one line per offer: the costs themselves
// differ by a few thousand over hundreds of thousands, so drawn whole they lie
// on top of each other. The offer in the lead runs along the zero line, and a
// line leaves it where another offer takes the lead. One drawing routine for
// the window, the preview and the printer; returns the plot it drew in.
ChartPlot DrawOfferChart(QPainter& painter, const QRectF& area,
                         const engine::OfferComparison& comparison,
                         const std::vector<std::string>& names, const engine::RegionalSettings& rs);

// The month a point of `plot` lies over, within the months it shows.
int OfferChartMonthAt(const ChartPlot& plot, double x);

// The lines' colours, offer by offer.
inline constexpr std::array<unsigned, 4> kOfferLineColors = {0x1f5fbf, 0xc0392b, 0x27864a,
                                                             0x8e44ad};
