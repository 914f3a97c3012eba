#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "engine/offers.h"

// The cost chart of the Compare Offers window, drawn by the same routine as on paper.
class OfferChartView : public QWidget {
    Q_OBJECT

public:
    explicit OfferChartView(QWidget* parent = nullptr);

    // The comparison to draw; none clears the chart (the inputs give no result).
    void SetComparison(const std::optional<engine::OfferComparison>& comparison,
                       const std::vector<std::string>& names, const engine::RegionalSettings& rs);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<engine::OfferComparison> FComparison;
    std::vector<std::string> FNames;
    engine::RegionalSettings FRegional;
};
