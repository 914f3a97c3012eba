#include "ui/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/Main.h"
#include "widgets/ErrorHook.h"

namespace {

// Names a menu item after its design, so that it can be found by name.
QAction* Named(QAction* action, const char* name) {
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* Named(QMenu* menu, const char* name) {
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

// Runs the window's command when the item is chosen.
void Connect(QAction* item, TfrmMain& window, void (TfrmMain::*command)()) {
    QObject::connect(item, &QAction::triggered, &window, widgets::Guarded(&window, command));
}

// Runs a command that reads the spread (see TfrmMain::SpreadCommand).
void ConnectSpreadCommand(QAction* item, TfrmMain& window, void (TfrmMain::*command)()) {
    QObject::connect(item, &QAction::triggered, &window, window.SpreadCommand(&window, command));
}

}  // namespace

MainMenus::MainMenus(TfrmMain& window) {
    MainMenu1 = new QMenuBar(&window);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    window.setMenuBar(MainMenu1);
    CreateFileMenu(window);
    CreateInternetMenu(window);
    CreateHelpMenu(window);
    CreatePopupMenu(window);
}

void MainMenus::SetPrintingAllowed(bool allowed) {
    mnuFilePrint->setEnabled(allowed);
    mnuPopPrint->setEnabled(allowed);
}

void MainMenus::CreateFileMenu(TfrmMain& window) {
    File1 = Named(MainMenu1->addMenu(TfrmMain::tr("&File")), "File1");
    mnuFilePrintSetup =
        Named(File1->addAction(TfrmMain::tr("Prin&t Setup...")), "mnuFilePrintSetup");
    mnuFilePrint = Named(File1->addAction(TfrmMain::tr("&Print")), "mnuFilePrint");
    N3 = Named(File1->addSeparator(), "N3");
    mnuFileExit = Named(File1->addAction(TfrmMain::tr("E&xit")), "mnuFileExit");
    mnuFileSchedule =
        Named(new QAction(TfrmMain::tr("Repayment &Schedule..."), File1), "mnuFileSchedule");
    mnuFileSchedule->setStatusTip(
        TfrmMain::tr(" Show the repayment schedule of the loan at the centre of the grid"));

    // Enabled once a calculation completes.
    mnuFilePrint->setEnabled(false);
    Connect(mnuFilePrintSetup, window, &TfrmMain::mnuFilePrinterSetupClick);
    ConnectSpreadCommand(mnuFilePrint, window, &TfrmMain::mnuFilePrintClick);
    ConnectSpreadCommand(mnuFileSchedule, window, &TfrmMain::mnuFileScheduleClick);
    Connect(mnuFileExit, window, &TfrmMain::mnuFileExitClick);
}

void MainMenus::CreateInternetMenu(TfrmMain& window) {
    Internet1 = Named(MainMenu1->addMenu(TfrmMain::tr("&Internet")), "Internet1");
    PellmarrowontheWeb1 =
        Named(Internet1->addMenu(TfrmMain::tr("&Pellmarrow on the Web")), "PellmarrowontheWeb1");
    mnuInternetWebApplication =
        Named(PellmarrowontheWeb1->addAction(TfrmMain::tr("&Tarnquist Page")),
              "mnuInternetWebApplication");
    mnuInternetWebOrlv =
        Named(PellmarrowontheWeb1->addAction(TfrmMain::tr("&Orlavine Page")), "mnuInternetWebOrlv");
    N10 = Named(PellmarrowontheWeb1->addSeparator(), "N10");
    mnuInternetWebHome =
        Named(PellmarrowontheWeb1->addAction(TfrmMain::tr("Pellmarrow' &Home Page")),
              "mnuInternetWebHome");
    mnuInternetWebFreeware =
        Named(PellmarrowontheWeb1->addAction(TfrmMain::tr("Library of Financial Calculators")),
              "mnuInternetWebFreeware");
    N5 = Named(PellmarrowontheWeb1->addSeparator(), "N5");
    SuggestionBox1 =
        Named(PellmarrowontheWeb1->addAction(TfrmMain::tr("&Suggestion Box")), "SuggestionBox1");
    ContactPellmarrowbyEmail1 =
        Named(Internet1->addMenu(TfrmMain::tr("Contact Pellmarrow by &Email")),
              "ContactPellmarrowbyEmail1");
    SendSuggestions1 =
        Named(ContactPellmarrowbyEmail1->addAction(TfrmMain::tr("&Send Suggestions")),
              "SendSuggestions1");
    ContactTechSupport1 =
        Named(ContactPellmarrowbyEmail1->addAction(TfrmMain::tr("Contact &Tech Support")),
              "ContactTechSupport1");

    Connect(mnuInternetWebApplication, window, &TfrmMain::mnuInternetWebApplicationClick);
    Connect(mnuInternetWebOrlv, window, &TfrmMain::mnuInternetWebOrlvClick);
    Connect(mnuInternetWebHome, window, &TfrmMain::mnuInternetWebHomeClick);
    Connect(mnuInternetWebFreeware, window, &TfrmMain::mnuInternetWebFreewareClick);
    Connect(SuggestionBox1, window, &TfrmMain::mnuInternetWebSuggestClick);
    Connect(SendSuggestions1, window, &TfrmMain::mnuInternetEmailSuggestClick);
    Connect(ContactTechSupport1, window, &TfrmMain::mnuInternetEmailSupportClick);
}

void MainMenus::CreateHelpMenu(TfrmMain& window) {
    Help1 = Named(MainMenu1->addMenu(TfrmMain::tr("&Help")), "Help1");
    Contents1 = Named(Help1->addAction(TfrmMain::tr("&Contents")), "Contents1");
    Contents1->setShortcut(QKeySequence(Qt::Key_F1));
    N8 = Named(Help1->addSeparator(), "N8");
    SearchforHelpOn1 =
        Named(Help1->addAction(TfrmMain::tr("&Search for Help On...")), "SearchforHelpOn1");
    HowtoUseHelp1 = Named(Help1->addAction(TfrmMain::tr("&How to Use Help")), "HowtoUseHelp1");
    N7 = Named(Help1->addSeparator(), "N7");
    ContactTechSupportbyEmail1 =
        Named(Help1->addMenu(TfrmMain::tr("Contact Tech Support by &Email")),
              "ContactTechSupportbyEmail1");
    SupportAddress1 =
        Named(ContactTechSupportbyEmail1->addAction(window.WebLinks().UrlEmailSupport),
              "SupportAddress1");
    N6 = Named(Help1->addSeparator(), "N6");
    mnuHelpUpdate = Named(Help1->addAction(TfrmMain::tr("Check for &Update ...")), "mnuHelpUpdate");
    N9 = Named(Help1->addSeparator(), "N9");
    About1 = Named(Help1->addAction(TfrmMain::tr("&About...")), "About1");

    Connect(Contents1, window, &TfrmMain::mnuHelpContentsClick);
    Connect(SearchforHelpOn1, window, &TfrmMain::mnuHelpSearchClick);
    Connect(HowtoUseHelp1, window, &TfrmMain::mnuHelpHowClick);
    Connect(SupportAddress1, window, &TfrmMain::mnuInternetEmailSupportClick);
    Connect(mnuHelpUpdate, window, &TfrmMain::ShowUpdate);
    Connect(About1, window, &TfrmMain::ShowAbout);
}

void MainMenus::CreatePopupMenu(TfrmMain& window) {
    mnuPop = new QMenu(&window);
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    mnuPopPrint = Named(mnuPop->addAction(TfrmMain::tr("&Print Preview")), "mnuPopPrint");
    mnuPopAbout = Named(mnuPop->addAction(TfrmMain::tr("&About...")), "mnuPopAbout");
    N1 = Named(mnuPop->addSeparator(), "N1");
    mnuPopExit = Named(mnuPop->addAction(TfrmMain::tr("E&xit")), "mnuPopExit");

    mnuPopSchedule =
        Named(new QAction(TfrmMain::tr("Repayment &Schedule..."), mnuPop), "mnuPopSchedule");
    mnuPop->insertAction(mnuPopAbout, mnuPopSchedule);
    mnuPopPrint->setEnabled(false);
    ConnectSpreadCommand(mnuPopSchedule, window, &TfrmMain::mnuPopScheduleClick);
    ConnectSpreadCommand(mnuPopPrint, window, &TfrmMain::mnuFilePrintClick);
    Connect(mnuPopAbout, window, &TfrmMain::ShowAbout);
    Connect(mnuPopExit, window, &TfrmMain::mnuFileExitClick);
}
