#pragma once

#include <QMainWindow>
#include <QString>
#include <exception>

#include "engine/spread.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolButton;
class CurrencyEdit;
class FixedPointEdit;
class HintTracker;
class NumericEdit;
class RadioGroup;
class SpreadGrid;

// The main window: the tool bar, the calculator panel, the spread grid and the
// status bar, top to bottom. It owns the calculator state and is the form the
// engine's calculators read from and write to.
class TfrmMain : public QMainWindow, private engine::SpreadForm {
    Q_OBJECT

public:
    // The running program: the settings file beside the executable, the
    // regional settings of the system's locale.
    explicit TfrmMain(QWidget* parent = nullptr);
    // A window whose settings file lives in programDir (with its trailing "/").
    TfrmMain(const QString& programDir, const engine::RegionalSettings& regional,
             QWidget* parent = nullptr);

    // The engine's entry point: runs the calculator of the current mode.
    void ChooseTarnquist();
    // Empties the grid and writes the placeholder texts of the current mode.
    void CleanGrid();
    void AllowPrinting() override;
    void DisallowPrinting();
    // The one application-wide handler of exceptions that escape event handlers.
    void AppOnException(std::exception_ptr E);
    // Puts the long part of the application's current hint into the status bar.
    void ShowStatusHint(const QString& hint);
    void mnuFileExitClick();

    const QString& ProgramDir() const { return FProgramDir; }
    const engine::CalculatorState& State() const { return FState; }
    const engine::RegionalSettings& Regional() const override { return FRegional; }

    // The window's controls, named as in its design. Other windows read them (the
    // printed chart reads the grid and the fields) and add their commands to them.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* N3 = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuPop = nullptr;
    QAction* mnuPopPrint = nullptr;
    QAction* N1 = nullptr;
    QAction* mnuPopExit = nullptr;

    QFrame* Panel2 = nullptr;
    QToolButton* btnPrint = nullptr;

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lbl1 = nullptr;
    QLabel* lbl2 = nullptr;
    QLabel* lbl3 = nullptr;
    QLabel* Label2 = nullptr;
    CurrencyEdit* edtLoan = nullptr;
    FixedPointEdit* edtTerm = nullptr;
    FixedPointEdit* edtInterest = nullptr;
    CurrencyEdit* edtPayment = nullptr;
    QLabel* Label7 = nullptr;
    RadioGroup* rgCalculate = nullptr;
    QLabel* lblLeft = nullptr;
    RadioGroup* rgLoan = nullptr;
    RadioGroup* rgPayments = nullptr;
    QLabel* lblRight = nullptr;
    RadioGroup* rgInterest = nullptr;
    QLabel* Label3 = nullptr;
    CurrencyEdit* edtTotalPaid = nullptr;
    QLabel* Label4 = nullptr;
    CurrencyEdit* edtInterestPaid = nullptr;

    SpreadGrid* grdLS = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct ModeLayout;

    void CreateMenus();
    void CreateToolBar(QWidget* client);
    void CreatePanel(QWidget* client);
    void CreateGrid(QWidget* client);
    void CreateStatusBar();
    QLabel* AddLabel(const QString& text, int left, int top);
    QLabel* AddRightLabel(const QString& text, int right, int top);
    void PlaceWindow();

    void FormCreate(const QString& programDir);
    void LoadValues();
    void InstallApplicationHandlers();
    void FormActivate();
    void ApplicationActivate();
    void FormClose();
    void SaveValuesAtExit();

    void rgCalculateClick();
    void ApplyLayout(const ModeLayout& layout);
    void edtTermInvalidEntry();
    void RestoreDefaults();
    void HighlightCentre() override;
    void grdLSClick();
    void grdLSMouseMove();

    NumericEdit* Field(engine::Edit edit) const;
    RadioGroup* GroupOf(engine::Group group) const;

    // The form the calculators work on.
    int ItemIndex(engine::Group group) const override;
    long double Value(engine::Edit edit) const override;
    void SetValue(engine::Edit edit, long double value) override;
    void SetCellText(int column, int row, const std::string& text) override;

    engine::CalculatorState FState;
    engine::RegionalSettings FRegional;
    QString FProgramDir;
    HintTracker* FHints = nullptr;
};
