#include "ui/ProgramEntry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "ui/Main.h"
#include "ui/TarnquistApplication.h"
#include "ui/splash.h"

int RunProgram(TarnquistApplication& application) {
    // Frees itself when it closes.
    QPointer<TSplashScreen> SplashScreen = new TSplashScreen;
    SplashScreen->Timer1->start();
    SplashScreen->show();
    SplashScreen->repaint();
    // Drawn now, before the slow steps below.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    QCoreApplication::setApplicationName(QStringLiteral("Tarnquist"));

    TfrmMain frmMain;
    frmMain.show();
    // Window managers keep it above the main window; without one, raising does.
    if (SplashScreen != nullptr) SplashScreen->raise();
    return application.exec();
}
