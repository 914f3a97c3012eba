#include <QApplication>

#include "ui/Main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnquist"));
    TfrmMain frmMain;
    frmMain.show();
    return app.exec();
}
