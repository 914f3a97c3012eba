#pragma once

#include <QDialog>

// Puts a window in the middle of the screen the main window is on (the primary
// screen when there is none).
void CentreOnScreen(QWidget& window, const QWidget* mainWindow);

// The small modal windows (About box, disclaimer, update wizard) are created anew
// for every showing, so each opens in its design state: the main window first
// finishes its pending repaint, then a window without owner is shown modally,
// centred on the screen, and destroyed when it closes, also when showing it failed.
template <class Window>
int ShowFreshModal(QWidget* mainWindow) {
    if (mainWindow != nullptr) mainWindow->repaint();
    Window window;
    CentreOnScreen(window, mainWindow);
    return window.exec();
}
