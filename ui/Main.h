#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <exception>
#include <memory>
#include <optional>

#include "engine/spread.h"
#include "print/ChartSource.h"
#include "ui/HelpViewer.h"
#include "ui/WebLinks.h"
#include "widgets/ErrorHook.h"

class QStatusBar;
class QWindow;
class CalculatorPanel;
class HintTracker;
class MainMenus;
class MainToolBar;
class SpreadExport;
class MainGrid;
class TfrmPreview;
class TfrmSchedule;
class TQRPaymentChart;
class TWebFileInfo;

// The main window: the tool bar, the calculator panel, the spread grid and the
// status bar, top to bottom. It reads its fields into the engine's inputs,
// shows the spread the engine returns and keeps it for the commands that read
// it, the printed chart among them.
class TfrmMain : public QMainWindow, public ChartSource {
    Q_OBJECT

public:
    // The running program: the settings file beside the executable, the
    // regional settings of the system's locale.
    explicit TfrmMain(QWidget* parent = nullptr);
    // A window whose settings file lives in programDir (with its trailing "/").
    TfrmMain(const QString& programDir, const engine::RegionalSettings& regional,
             QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Calculates the fields in the current mode and shows the spread.
    void ChooseTarnquist();
    // Empties the grid and writes the placeholder texts of the current mode.
    void CleanGrid();
    void AllowPrinting();
    void DisallowPrinting();
    // The one application-wide handler of exceptions that escape event handlers.
    void AppOnException(std::exception_ptr E);
    // Puts the long part of the application's current hint into the status bar.
    void ShowStatusHint(const QString& hint);

    // The commands of the menus and the tool bar.
    void mnuFilePrintClick();
    void mnuFilePrinterSetupClick();
    void mnuFileExitClick();
    void mnuInternetWebApplicationClick();
    void mnuInternetWebOrlvClick();
    void mnuInternetWebHomeClick();
    void mnuInternetWebFreewareClick();
    void mnuInternetWebSuggestClick();
    void mnuInternetEmailSuggestClick();
    void mnuInternetEmailSupportClick();
    void mnuHelpContentsClick();
    void mnuHelpSearchClick();
    void mnuHelpHowClick();
    void mnuFileScheduleClick();
    // The schedule of the cell the context menu was opened on.
    void mnuPopScheduleClick();
    void ShowUpdate();
    void ShowAbout();
    void ShowDisclaim();
    // Shows the prepared chart in the print preview; the chart's preview hook.
    void MyPreview();
    // Shows the repayment schedule of a body cell of the grid; header cells have none.
    void ShowRepaymentSchedule(int column, int row);

    // The slot for a command that reads the spread (print, preview, export, copy,
    // schedule). The command would otherwise read the last calculation while the
    // field shows something else, so a field edited and not yet left is first
    // taken as leaving it would take it; the command runs only if that calculation
    // succeeds. Whatever either throws goes to the application's error handler.
    template <class Object, class... Args>
    auto SpreadCommand(Object* object, void (Object::*command)(Args...)) {
        return [this, object, command](Args... args) {
            widgets::Guarded([&] {
                if (CommitEditedField()) (object->*command)(args...);
            })();
        };
    }

    const QString& ProgramDir() const { return FProgramDir; }
    const engine::RegionalSettings& Regional() const override { return FRegional; }
    // The inputs the last calculation read, as far as it read them: what is
    // saved at exit.
    const engine::InputValues& SavedValues() const { return FSaved; }
    // The item index of the Calculate group the window is laid out for.
    int CalcMode() const { return FCalcMode; }

    // What the printed chart and the spread's commands read: the spread the
    // grid shows.
    const engine::Spread& LastSpread() const override { return FSpread; }

    // The web pages and e-mail addresses, and how they reach the desktop.
    TWebLinks& WebLinks() { return FWebLinks; }
    // The help window, made by the first help command as a help program would
    // be started then; nullptr until that.
    THelpViewer* HelpViewer() const { return FHelp.get(); }
    TfrmPreview* frmPreview();

private:
    // The update-information component: what one check learns is kept for the run.
    TWebFileInfo* WebFileInfo = nullptr;
    // The payment chart and the print preview serve every print. Nothing shows
    // the preview before the first print, so that print makes it. The About box,
    // the wizard and the disclaimer are made afresh for every showing.
    TQRPaymentChart* QRPaymentChart = nullptr;
    // Copying and exporting the spread.
    SpreadExport* spreadExport = nullptr;

    // The window's parts, top to bottom; each control has its design name as
    // its object name.
    std::unique_ptr<MainMenus> FMenus;
    MainToolBar* Panel2 = nullptr;
    CalculatorPanel* Panel1 = nullptr;
    MainGrid* grdLS = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // The repayment schedule window, made by the first schedule asked for.
    TfrmSchedule* frmSchedule = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The slot that runs a command for a signal: whatever the command throws goes to
    // the application's error handler, AppOnException, since it must not unwind
    // through Qt's signal machinery.
    template <class... Args>
    auto Guarded(void (TfrmMain::*command)(Args...));

    void ConnectPanel();
    void CreateGrid(QWidget* client);
    void CreateStatusBar();
    void FitToTexts(QWidget* client);
    void PlaceWindow();

    THelpViewer& Help();
    void FormCreate(const QString& programDir);
    void CreatePaymentChart();
    void LoadValues();
    void InstallApplicationHandlers();
    void FormActivate();
    void ApplicationActivate();
    void FocusWindowChanged(QWindow* window);
    void FocusChanged(QWidget* old, QWidget* now);
    void ShowKeyboardContextMenu();
    void FormClose();
    void SaveValuesAtExit();

    void FieldExit();
    void rgCalculateClick();
    void edtTermInvalidEntry();
    void RestoreDefaults();
    void grdLSMouseMove();
    void ShowMenuTip(const QString& tip);
    bool CommitEditedField();

    engine::SpreadInputs ReadInputs(engine::Mode mode);
    void ShowSpread(const engine::Spread& spread);

    int FCalcMode = 0;
    engine::InputValues FSaved;
    engine::Spread FSpread;
    engine::RegionalSettings FRegional;
    TWebLinks FWebLinks;
    QString FProgramDir;
    QString FHelpFile;
    std::unique_ptr<THelpViewer> FHelp;
    HintTracker* FHints = nullptr;
    // The window that had the keyboard focus last, and whether the focus then
    // went to another program, so that coming back is not a return from one of
    // this program's windows.
    QPointer<QWindow> FFocusWindow;
    bool FBackFromOtherProgram = false;
    // The input field the running calculation read last: the one whose text
    // could not be read when the calculation fails on a conversion.
    std::optional<engine::Edit> FLastRead;
    // How many failures the handler has taken, so that a command sees whether the
    // calculation it started failed.
    int FFailures = 0;
    bool FMenuTipShown = false;
    // While a message is being answered, the focus moves the program makes
    // around it are not the user leaving a field.
    bool FReporting = false;
    // The cell the context menu was opened on: its schedule is the one the menu offers.
    QPoint FPopCell;
    TfrmPreview* FPreview = nullptr;
};
