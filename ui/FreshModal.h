#pragma once

#include <QDialog>

#include "widgets/WindowPlacement.h"

// Hands a parentless dialog to the window the user is working in and makes it
// modal to that window only, so that the help window stays usable beside it.
// Without an active window it stays modal to the whole program.
void OwnByActiveWindow(QDialog& dialog);

// The small modal windows (About box, disclaimer, update wizard) are created anew
// for every showing, so each opens in its design state: the main window first
// finishes its pending repaint, then the window is shown centred on the screen,
// and destroyed when it closes, also when showing it failed. It blocks the main
// window only: the help window, a program of its own elsewhere, stays usable.
template <class Window>
int ShowFreshModal(QWidget* mainWindow) {
    if (mainWindow != nullptr) mainWindow->repaint();
    Window window(mainWindow);
    window.setWindowModality(Qt::WindowModal);
    // On the screen the main window is on (the primary screen when there is none).
    widgets::CentreOnScreen(window, mainWindow != nullptr ? mainWindow->screen() : nullptr);
    return window.exec();
}
