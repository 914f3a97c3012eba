#include "ui/OfferChartView.h"

#include <QPainter>

#include "print/OfferChart.h"

OfferChartView::OfferChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chtOffers"));
    setAccessibleName(tr("Cost Chart"));
    setMinimumHeight(200);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void OfferChartView::SetComparison(const std::optional<engine::OfferComparison>& comparison,
                                   const std::vector<std::string>& names,
                                   const engine::RegionalSettings& rs) {
    FComparison = comparison;
    FNames = names;
    FRegional = rs;
    // A screen reader cannot see the lines; it hears which offer ends cheapest.
    setAccessibleDescription(comparison
                                 ? tr("The cost of each offer month by month; %1 costs least at "
                                      "the horizon.")
                                       .arg(QString::fromStdString(names.at(comparison->cheapest)))
                                 : QString());
    update();
}

void OfferChartView::paintEvent(QPaintEvent*) {
    if (!FComparison) return;
    QPainter painter(this);
    DrawOfferChart(painter, QRectF(rect()).adjusted(4, 4, -4, -4), *FComparison, FNames, FRegional);
}
