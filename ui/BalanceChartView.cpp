#include "ui/BalanceChartView.h"

#include <QPainter>

#include "print/BalanceChart.h"

BalanceChartView::BalanceChartView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Balance Chart"));
    setMinimumHeight(160);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void BalanceChartView::SetSchedule(const engine::PlannedSchedule& planned,
                                   const engine::RegionalSettings& rs) {
    FPlanned = planned;
    FNotCalculated.clear();
    const engine::Schedule& schedule = planned.schedule;
    FRegional = rs;
    // A screen reader cannot see the lines; it hears where they start and end.
    setAccessibleDescription(
        tr("The balance falls from %1 to 0.00 over %2 months while the interest "
           "paid rises to %3.")
            .arg(QString::fromStdString(engine::MoneyText(schedule.loan.loan, rs)))
            .arg(schedule.rows.size())
            .arg(QString::fromStdString(engine::MoneyText(schedule.totals.interest, rs))));
    update();
}

void BalanceChartView::ShowNotCalculated(const QString& why) {
    FPlanned = {};
    FNotCalculated = why;
    setAccessibleDescription(why);
    update();
}

void BalanceChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    if (!FNotCalculated.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, FNotCalculated);
        return;
    }
    DrawBalanceChart(painter, area, FPlanned, FRegional);
}
