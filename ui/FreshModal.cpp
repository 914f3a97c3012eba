#include "FreshModal.h"

#include <QGuiApplication>
#include <QScreen>

void CentreOnScreen(QWidget& window, const QWidget* mainWindow) {
    const QScreen* screen =
        mainWindow != nullptr ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    window.move(area.center() - window.rect().center());
}
