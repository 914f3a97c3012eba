#include "ui/ProgramEntry.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTimer>

#include "ui/ExitSignals.h"
#include "ui/Main.h"
#include "ui/PageLauncher.h"
#include "ui/TarnquistApplication.h"
#include "ui/Translation.h"
#include "ui/splash.h"

int RunProgram(TarnquistApplication& application) {
    // Taken from the start, so that a signal that comes while the window is being
    // made waits for the message loop instead of ending the program unsaved.
    ExitSignals exitSignals;

    // Frees itself when it closes.
    QPointer<TSplashScreen> SplashScreen = new TSplashScreen;
    SplashScreen->Timer1->start();
    SplashScreen->show();
    SplashScreen->repaint();
    // Drawn now, before the slow steps below.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    QCoreApplication::setApplicationName(QStringLiteral("Tarnquist"));
    // Before the first window, whose texts it translates.
    InstallTranslations(application, QCoreApplication::applicationDirPath() + QLatin1Char('/'),
                        QLocale::system().uiLanguages());

    // Made before the windows, whose links it opens.
    TPageLauncher pageLauncher;
    TfrmMain frmMain;
    // Closed the way the user closes it, so the last values are saved; quitting
    // also ends any modal window still open over it.
    QObject::connect(&exitSignals, &ExitSignals::Received, &frmMain, [&frmMain] {
        frmMain.close();
        QCoreApplication::quit();
    });
    exitSignals.Start();
    frmMain.show();
    // Window managers keep it above the main window; without one, raising does.
    if (SplashScreen != nullptr) SplashScreen->raise();
    return application.exec();
}
