#include "FreshModal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

void CentreOnScreen(QWidget& window, const QWidget* mainWindow) {
    const QScreen* screen =
        mainWindow != nullptr ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    window.move(area.center() - window.rect().center());
}

void OwnByActiveWindow(QDialog& dialog) {
    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr || owner == &dialog) return;
    dialog.setParent(owner, dialog.windowFlags());
    dialog.setWindowModality(Qt::WindowModal);
}
