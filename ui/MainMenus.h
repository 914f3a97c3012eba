#pragma once

class QAction;
class QMenu;
class QMenuBar;
class TfrmMain;

// The main window's menu bar and its context menu, each item named as in the
// window's design (as its object name too) and connected to the window's
// command. Their texts are the main window's, translated under its name.
class MainMenus {
public:
    // Puts the menu bar into the window; the context menu is the window's too.
    explicit MainMenus(TfrmMain& window);

    // Print and Print Preview, offered once a calculation completes.
    void SetPrintingAllowed(bool allowed);

    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* mnuFilePrintSetup = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileSchedule = nullptr;
    QAction* N3 = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* Internet1 = nullptr;
    QMenu* PellmarrowontheWeb1 = nullptr;
    QAction* mnuInternetWebApplication = nullptr;
    QAction* mnuInternetWebOrlv = nullptr;
    QAction* N10 = nullptr;
    QAction* mnuInternetWebHome = nullptr;
    QAction* mnuInternetWebFreeware = nullptr;
    QAction* N5 = nullptr;
    QAction* SuggestionBox1 = nullptr;
    QMenu* ContactPellmarrowbyEmail1 = nullptr;
    QAction* SendSuggestions1 = nullptr;
    QAction* ContactTechSupport1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* N8 = nullptr;
    QAction* SearchforHelpOn1 = nullptr;
    QAction* HowtoUseHelp1 = nullptr;
    QAction* N7 = nullptr;
    QMenu* ContactTechSupportbyEmail1 = nullptr;
    QAction* SupportAddress1 = nullptr;
    QAction* N6 = nullptr;
    QAction* mnuHelpUpdate = nullptr;
    QAction* N9 = nullptr;
    QAction* About1 = nullptr;
    // The context menu of the window and its grid.
    QMenu* mnuPop = nullptr;
    QAction* mnuPopPrint = nullptr;
    QAction* mnuPopAbout = nullptr;
    QAction* N1 = nullptr;
    QAction* mnuPopExit = nullptr;
    QAction* mnuPopSchedule = nullptr;

private:
    void CreateFileMenu(TfrmMain& window);
    void CreateInternetMenu(TfrmMain& window);
    void CreateHelpMenu(TfrmMain& window);
    void CreatePopupMenu(TfrmMain& window);
};
