// The comparison's cost chart: each offer drawn above the cheapest offer of
// the same month, so that the offer in the lead runs along the zero line and
// a change of the lead shows.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "print/OfferChart.h"

namespace {

// The row of column `x` within the plot whose colour is nearest to `color`,
// and how near it is; the legend above the plot has the colours too.
struct Nearest {
    int y = -1;
    int distance = 1 << 30;
};

Nearest NearestRow(const QImage& image, const ChartPlot& plot, int x, unsigned color) {
    const QColor wanted = QColor::fromRgb(color);
    Nearest nearest;
    for (int y = static_cast<int>(plot.area.top()); y <= static_cast<int>(plot.area.bottom()) + 2;
         ++y) {
        const QColor seen = image.pixelColor(x, y);
        const int distance = std::abs(seen.red() - wanted.red()) +
                             std::abs(seen.green() - wanted.green()) +
                             std::abs(seen.blue() - wanted.blue());
        if (distance < nearest.distance) nearest = {y, distance};
    }
    return nearest;
}

}  // namespace

TEST(OfferChart, TheOfferInTheLeadRunsAlongTheZeroLine) {
    // B, without fees, leads to month 47; A, at a lower rate, from month 48.
    const engine::OfferComparison comparison =
        engine::CompareOffers({{"A", 300000, 6.0, 360, 0, 6000}, {"B", 300000, 6.5, 360}}, 360);
    QImage image(800, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const ChartPlot plot = DrawOfferChart(painter, QRectF(image.rect()), comparison, {"A", "B"},
                                          engine::RegionalSettings::UnitedStates());
    painter.end();

    const struct {
        int month;
        std::size_t leader;
    } kMonths[] = {{12, 1}, {40, 1}, {60, 0}, {300, 0}};
    for (const auto& [month, leader] : kMonths) {
        const int x = static_cast<int>(plot.At(month, 0).x());
        const Nearest lead = NearestRow(image, plot, x, kOfferLineColors.at(leader));
        const Nearest other = NearestRow(image, plot, x, kOfferLineColors.at(1 - leader));
        EXPECT_LT(lead.distance, 60) << month;
        EXPECT_LT(other.distance, 60) << month;
        EXPECT_NEAR(lead.y, plot.area.bottom(), 2) << month;
        EXPECT_LT(other.y, plot.area.bottom() - 4) << month;
        EXPECT_EQ(OfferChartMonthAt(plot, plot.At(month, 0).x()), month);
    }
    EXPECT_EQ(OfferChartMonthAt(plot, plot.area.left() - 50), 0);
    EXPECT_EQ(OfferChartMonthAt(plot, plot.area.right() + 50), 360);
}
