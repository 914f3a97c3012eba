#include "ui/MainToolBar.h"

#include <QToolButton>

#include "resources/Icons.h"
#include "ui/Hint.h"
#include "ui/Main.h"
#include "ui/MainLayout.h"
#include "widgets/ErrorHook.h"

namespace {
constexpr int kExitLeft = 584;
}  // namespace

MainToolBar::MainToolBar(TfrmMain& window, QWidget* client) : QFrame(client) {
    setObjectName(QStringLiteral("Panel2"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setGeometry(0, 0, kClientWidth, kToolBarHeight);

    btnPrint = AddToolButton("btnPrint", 5, QStringLiteral("print"), TfrmMain::tr("Print"),
                             TfrmMain::tr("Print ..."),
                             window.SpreadCommand(&window, &TfrmMain::mnuFilePrintClick));
    btnPrinterSetup =
        AddToolButton("btnPrinterSetup", 31, QStringLiteral("printer-setup"),
                      TfrmMain::tr("Printer Setup"), TfrmMain::tr(" Printer Setup ..."),
                      widgets::Guarded(&window, &TfrmMain::mnuFilePrinterSetupClick));
    btnDisclaim = AddToolButton("btnDisclaim", 57, QStringLiteral("disclaimer"),
                                TfrmMain::tr("Disclaimer"), TfrmMain::tr(" Disclaimer ..."),
                                widgets::Guarded(&window, &TfrmMain::ShowDisclaim));
    btnUpdate = AddToolButton(
        "btnUpdate", 83, QStringLiteral("update"), TfrmMain::tr("Check for Update"),
        TfrmMain::tr(" Check for Update ..."), widgets::Guarded(&window, &TfrmMain::ShowUpdate));
    btnHelp = AddToolButton("btnHelp", 109, QStringLiteral("help"), TfrmMain::tr("Help"),
                            TfrmMain::tr(" Help ..."),
                            widgets::Guarded(&window, &TfrmMain::mnuHelpContentsClick));
    btnExit = AddToolButton("btnExit", kExitLeft, QStringLiteral("exit"),
                            TfrmMain::tr("Close Tarnquist"), TfrmMain::tr("Close Tarnquist"),
                            widgets::Guarded(&window, &TfrmMain::mnuFileExitClick));
}

// The Exit button keeps to the right end when longer texts widen the window.
void MainToolBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    btnExit->move(width() - kClientWidth + kExitLeft, btnExit->y());
}

void MainToolBar::SetPrintingAllowed(bool allowed) {
    btnPrint->setEnabled(allowed);
}

// A flat picture button; its hint shows in the status bar.
QToolButton* MainToolBar::AddToolButton(const char* name, int left, const QString& picture,
                                        const QString& accessibleName, const QString& hint,
                                        const std::function<void()>& command) {
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(ProgramIcon(picture));
    button->setIconSize(QSize(20, 20));
    button->setGeometry(left, 3, 26, 26);
    button->setAccessibleName(accessibleName);
    SetHint(button, hint);
    QObject::connect(button, &QToolButton::clicked, this, command);
    return button;
}
