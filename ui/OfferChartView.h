#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "engine/offers.h"
#include "print/ChartAxes.h"

// The cost chart of the Compare Offers window, drawn by the same routine as on
// paper. The lines show each offer's cost above the cheapest; the hint of the
// month under the mouse gives the costs themselves.
class OfferChartView : public QWidget {
    Q_OBJECT

public:
    explicit OfferChartView(QWidget* parent = nullptr);

    // The comparison to draw; none clears the chart (the inputs give no result).
    void SetComparison(const std::optional<engine::OfferComparison>& comparison,
                       const std::vector<std::string>& names, const engine::RegionalSettings& rs);

    // The hint for `month`: every offer's cost when repaid after it.
    QString MonthHint(int month) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetChartHint();

    // Where the last painting put the plot; none before it.
    std::optional<ChartPlot> FPlot;
    std::optional<engine::OfferComparison> FComparison;
    std::vector<std::string> FNames;
    engine::RegionalSettings FRegional;
};
