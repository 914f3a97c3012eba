#include "ui/HintPauseStyle.h"

#include "ui/FusionPictures.h"

HintPauseStyle::HintPauseStyle(int pauseMs) : FPauseMs(pauseMs) {}

int HintPauseStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) return FPauseMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon HintPauseStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                   const QWidget* widget) const {
    if ((standardIcon == SP_ToolBarHorizontalExtensionButton ||
         standardIcon == SP_ToolBarVerticalExtensionButton) &&
        OnFusion())
        return FusionPictures::ExtensionIcon(standardIcon, option);
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void HintPauseStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameGroupBox && OnFusion()) FusionPictures::CacheGroupBoxFrame();
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool HintPauseStyle::OnFusion() const {
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}
