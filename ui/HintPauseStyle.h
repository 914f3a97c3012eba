#pragma once

#include <QProxyStyle>

// The application's style with its own pause before a tooltip appears. On the
// Fusion style it also reads the style's pictures itself (FusionPictures.h), the
// same pixels without loading the image-format plugins.
class HintPauseStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit HintPauseStyle(int pauseMs);

    int pause() const { return FPauseMs; }
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool OnFusion() const;

    int FPauseMs;
};
