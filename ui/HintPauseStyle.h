#pragma once

#include <QProxyStyle>

// The application's style with its own pause before a tooltip appears.
class HintPauseStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit HintPauseStyle(int pauseMs);

    int pause() const { return pauseMs_; }
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    int pauseMs_;
};
