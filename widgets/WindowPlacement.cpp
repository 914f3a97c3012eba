#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace widgets {

namespace {

// What the window manager adds around the window: known once it has shown,
// before that guessed as the style draws a title bar and a frame.
QSize FrameExtra(const QWidget& window) {
    const QSize known = window.frameGeometry().size() - window.size();
    if (!known.isEmpty()) return known;
    const QStyle& style = *window.style();
    const int border = 2 * style.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    return {border, style.pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + border};
}

}  // namespace

void CentreOnScreen(QWidget& window, const QScreen* screen) {
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = FrameExtra(window);
    window.resize(window.size().boundedTo(area.size() - frame));
    // A top-level window's position is that of its frame.
    const QSize outer = window.size() + frame;
    const QPoint centred = area.center() - window.rect().center();
    window.move(std::max(area.left(), std::min(centred.x(), area.right() + 1 - outer.width())),
                std::max(area.top(), std::min(centred.y(), area.bottom() + 1 - outer.height())));
}

}  // namespace widgets
