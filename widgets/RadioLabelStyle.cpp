#include "widgets/RadioLabelStyle.h"

#include <QApplication>

int RadioLabelStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_RadioButtonLabelSpacing ? base / 2 : base;
}

int RadioLabelStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const {
    return QApplication::style()->styleHint(hint, option, widget, returnData);
}
