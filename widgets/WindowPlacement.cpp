#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace widgets {

void CentreOnScreen(QWidget& window, const QScreen* screen) {
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace widgets
