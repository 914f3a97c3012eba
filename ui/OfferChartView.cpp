#include "ui/OfferChartView.h"

#include <QMouseEvent>
#include <QPainter>

#include "export/OfferTable.h"
#include "print/OfferChart.h"
#include "ui/Hint.h"

OfferChartView::OfferChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chtOffers"));
    setAccessibleName(tr("Cost Chart"));
    setMinimumHeight(200);
    setMouseTracking(true);
    SetChartHint();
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
    FPlot.reset();
    // A screen reader cannot see the lines; it hears which offer is cheapest when.
    setAccessibleDescription(
        comparison ? tr("How much more each offer costs than the cheapest offer of the same "
                        "month. %1")
                         .arg(QString::fromStdString(exporting::CheapestText(
                             *comparison, names, exporting::Wording::Translated)))
                   : QString());
    SetChartHint();
    update();
}

void OfferChartView::SetChartHint() {
    SetHint(this, tr("Cost chart|How much more each offer costs than the cheapest offer of the "
                     "same month; point at a month for the costs themselves"));
}

QString OfferChartView::MonthHint(int month) const {
    QStringList costs;
    for (std::size_t i = 0; i < FComparison->offers.size(); ++i)
        costs << QStringLiteral("%1 %2").arg(
            QString::fromStdString(FNames.at(i)),
            QString::fromStdString(engine::MoneyText(
                FComparison->offers[i].costByMonth.at(static_cast<std::size_t>(month)),
                FRegional)));
    return tr("Cost if repaid after month %1: %2").arg(month).arg(costs.join(QStringLiteral(", ")));
}

void OfferChartView::paintEvent(QPaintEvent*) {
    if (!FComparison) return;
    QPainter painter(this);
    FPlot = DrawOfferChart(painter, QRectF(rect()).adjusted(4, 4, -4, -4), *FComparison, FNames,
                           FRegional);
}

void OfferChartView::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    if (!FComparison || !FPlot) return;
    SetHint(this, MonthHint(OfferChartMonthAt(*FPlot, event->position().x())));
}
