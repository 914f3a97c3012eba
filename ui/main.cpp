#include <QCoreApplication>
#include <QTimer>

#include "ui/Main.h"
#include "ui/TarnquistApplication.h"
#include "ui/splash.h"

int main(int argc, char* argv[]) {
    TarnquistApplication application(argc, argv);

    // Frees itself when it closes.
    auto* SplashScreen = new TSplashScreen;
    SplashScreen->Timer1->start();
    SplashScreen->show();
    SplashScreen->repaint();
    // Drawn now, before the slow steps below.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    QCoreApplication::setApplicationName(QStringLiteral("Tarnquist"));

    TfrmMain frmMain;
    frmMain.show();
    // Window managers keep it above the main window; without one, raising does.
    SplashScreen->raise();
    return application.exec();
}
