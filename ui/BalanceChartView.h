#pragma once

#include <QWidget>

#include "engine/payoff.h"

// The balance chart of the schedule window, drawn by the same routine as on paper.
class BalanceChartView : public QWidget {
    Q_OBJECT

public:
    explicit BalanceChartView(QWidget* parent = nullptr);

    void SetSchedule(const engine::PlannedSchedule& planned, const engine::RegionalSettings& rs);
    // Draws no lines, only `why` there are none.
    void ShowNotCalculated(const QString& why);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    engine::PlannedSchedule FPlanned;
    engine::RegionalSettings FRegional;
    QString FNotCalculated;
};
