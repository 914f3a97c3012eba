#pragma once

#include <QProxyStyle>

// The desktop's style with half its usual gap between a radio button's circle and
// its label, for groups whose columns are so narrow that a label would otherwise
// run into the circle to its right. Everything else, the application's pause
// before a tooltip included, stays as the application's style has it.
class RadioLabelStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
