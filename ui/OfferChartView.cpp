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
    // A screen reader cannot see the lines; it hears which offers end cheapest.
    QStringList cheapest;
    for (std::size_t i = 0; comparison && i < names.size(); ++i)
        if (comparison->IsCheapest(i)) cheapest << QString::fromStdString(names[i]);
    setAccessibleDescription(
        comparison ? tr("The cost of each offer month by month; least at the horizon: %1.")
                         .arg(cheapest.join(QStringLiteral(", ")))
                   : QString());
    update();
}

void OfferChartView::paintEvent(QPaintEvent*) {
    if (!FComparison) return;
    QPainter painter(this);
    DrawOfferChart(painter, QRectF(rect()).adjusted(4, 4, -4, -4), *FComparison, FNames, FRegional);
}
