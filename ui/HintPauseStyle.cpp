#include "ui/HintPauseStyle.h"

HintPauseStyle::HintPauseStyle(int pauseMs) : pauseMs_(pauseMs) {}

int HintPauseStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) return pauseMs_;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
