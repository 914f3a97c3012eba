#pragma once

#include <QWidget>

#include "engine/schedule.h"

// The balance chart of the schedule window, drawn by the same routine as on paper.
class BalanceChartView : public QWidget {
    Q_OBJECT

public:
    explicit BalanceChartView(QWidget* parent = nullptr);

    void SetSchedule(const engine::Schedule& schedule, const engine::RegionalSettings& rs);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    engine::Schedule FSchedule;
    engine::RegionalSettings FRegional;
};
