#include "ui/Main.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>

#include "Fonts.h"
#include "engine/fpu_guard.h"
#include "export/MathErrorText.h"
#include "export/Regional.h"
#include "export/SpreadTexts.h"
#include "print/Preview.h"
#include "print/Qrchart.h"
#include "resources/Icons.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "tarnquist_config.h"
#include "ui/About.h"
#include "ui/CalculatorPanel.h"
#include "ui/Compare.h"
#include "ui/Disclaim.h"
#include "ui/ExitSignals.h"
#include "ui/FreshModal.h"
#include "ui/Hint.h"
#include "ui/HintTracker.h"
#include "ui/InformationBox.h"
#include "ui/MainGrid.h"
#include "ui/MainLayout.h"
#include "ui/MainMenus.h"
#include "ui/MainToolBar.h"
#include "ui/Schedule.h"
#include "ui/SpreadExport.h"
#include "ui/TarnquistApplication.h"
#include "ui/Translation.h"
#include "update/WUpdate.h"
#include "update/WebFileInfo.h"
#include "widgets/Contrast.h"
#include "widgets/ErrorHook.h"
#include "widgets/FixedPointEdit.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpreadGrid.h"
#include "widgets/WindowPlacement.h"

using engine::Edit;
using engine::Group;

namespace {

constexpr int kHintPauseMs = 500;

// The font the window was laid out for, by its pixel height.
QFont WindowFont() {
    return ArialFont(11);
}

// Qt lays each new line edit's text out once in the application font before the
// field's own font applies. While the window is made, the application font is the
// fields' own, so that start-up does not load the desktop font and its fallbacks for
// a layout nobody sees: some 5 M instructions, a fifteenth of start-up. The font
// the application had comes back as the window is finished, and so does every
// window made meanwhile, such as the menus.
class FieldFontWhileMaking {
public:
    FieldFontWhileMaking() : FPrevious(QGuiApplication::font()) {
        QGuiApplication::setFont(CalculatorPanel::FieldFont());
    }
    ~FieldFontWhileMaking() { QGuiApplication::setFont(FPrevious); }
    FieldFontWhileMaking(const FieldFontWhileMaking&) = delete;
    FieldFontWhileMaking& operator=(const FieldFontWhileMaking&) = delete;

private:
    QFont FPrevious;
};

// The field that takes the focus when a mode is chosen, in the order of engine::Mode.
constexpr std::array<Edit, engine::kModes.size()> kModeFocus = {Edit::Loan, Edit::Term, Edit::Loan,
                                                                Edit::Loan};

// The field of the rows of a mode: the one a math error gives the focus to,
// and the one the window starts at when it becomes active.
Edit RowField(std::optional<engine::Mode> mode) {
    return mode ? engine::Describe(*mode).rows.centre : Edit::Loan;
}

}  // namespace

template <class... Args>
auto TfrmMain::Guarded(void (TfrmMain::*command)(Args...)) {
    return widgets::Guarded(this, command);
}

TfrmMain::TfrmMain(QWidget* parent)
    : TfrmMain(QCoreApplication::applicationDirPath() + QLatin1Char('/'), RegionalFromSystem(),
               parent) {}

// The application's signals would otherwise still reach this window while its
// children are destroyed, when it is no longer a TfrmMain.
TfrmMain::~TfrmMain() {
    disconnect(qApp, nullptr, this, nullptr);
}

TfrmMain::TfrmMain(const QString& programDir, const engine::RegionalSettings& regional,
                   QWidget* parent)
    : QMainWindow(parent), WebFileInfo(new TWebFileInfo(this)), FRegional(regional) {
    WebFileInfo->setObjectName(QStringLiteral("WebFileInfo"));
    setWindowTitle(QString::fromLatin1(tarnquist::config::kProgramName));
    setWindowIcon(ProgramIcon(QStringLiteral("tarnquist")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    const FieldFontWhileMaking fieldFont;

    // The application's style before the first widget: a later change repolishes them all.
    if (TarnquistApplication* application = TarnquistApplication::Instance())
        application->SetHintPause(kHintPauseMs);
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight - kStatusBarHeight);
    setCentralWidget(client);
    FMenus = std::make_unique<MainMenus>(*this);
    // Shift+F10 asks for a context menu, as the Menu key does.
    auto* contextMenuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(contextMenuKey, &QShortcut::activated, this,
            Guarded(&TfrmMain::ShowKeyboardContextMenu));
    Panel2 = new MainToolBar(*this, client);
    Panel1 = new CalculatorPanel(FRegional, client);
    ConnectPanel();
    CreateGrid(client);
    FitToTexts(client);
    CreateStatusBar();
    PlaceWindow();
    FormCreate(programDir);
    CreatePaymentChart();
    MainMenus& menus = *FMenus;
    spreadExport =
        new SpreadExport(*this, *grdLS, *menus.File1, *menus.mnuFilePrint, *menus.mnuPop);
    spreadExport->setObjectName(QStringLiteral("spreadExport"));
    // Beside the spread's other items, which the exporter puts above Print.
    menus.File1->insertAction(menus.mnuFilePrint, menus.mnuFileSchedule);
    TfrmCompare::AddMenuItem(*this, *menus.File1, *menus.mnuFilePrint, *QRPaymentChart);
}

// ---- Building the window -----------------------------------------------------

void TfrmMain::ConnectPanel() {
    for (const Edit edit : {Edit::Loan, Edit::Term, Edit::Interest, Edit::Payment})
        connect(Panel1->Field(edit), &NumericEdit::Exit, this, Guarded(&TfrmMain::FieldExit));
    connect(Panel1->TermField(), &FixedPointEdit::InvalidEntry, this,
            Guarded(&TfrmMain::edtTermInvalidEntry));
    for (const Group group : {Group::Loan, Group::Interest, Group::Payments})
        connect(Panel1->GroupOf(group), &RadioGroup::Click, this,
                Guarded(&TfrmMain::ChooseTarnquist));
    connect(Panel1->GroupOf(Group::Calculate), &RadioGroup::Click, this,
            Guarded(&TfrmMain::rgCalculateClick));
}

void TfrmMain::CreateGrid(QWidget* client) {
    grdLS = new MainGrid(client);
    connect(grdLS, &SpreadGrid::MouseMove, this, Guarded(&TfrmMain::grdLSMouseMove));
    connect(grdLS, &SpreadGrid::OpenCell, this,
            SpreadCommand(this, &TfrmMain::ShowRepaymentSchedule));
}

void TfrmMain::CreateStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(kStatusBarHeight);
    StatusBar1->setFont(CalculatorPanel::FieldFont());
    QPalette palette = StatusBar1->palette();
    // The desktop's highlight colour, unless it is too faint on the desktop's
    // window colour (as in many dark palettes) to be read.
    palette.setColor(QPalette::WindowText, widgets::Readable(palette.color(QPalette::Highlight),
                                                             palette.color(QPalette::Window)));
    StatusBar1->setPalette(palette);
    setStatusBar(StatusBar1);
    StatusBar1->showMessage(tr(" Welcome to Pellmarrow Software's Tarnquist!"));
}

// The window widens as far as its panel's texts or the grid's corner texts of
// any mode need, so that a language with longer words than English shows them
// whole (English keeps its design). The grid's corner column takes whatever room
// the window gained.
void TfrmMain::FitToTexts(QWidget* client) {
    // The design fits its English texts; measuring them would cost start-up a hundredth.
    if (TranslationLanguage().isEmpty()) return;
    const int growth = std::max({Panel1->FitToTexts(), grdLS->CornerGrowthNeeded(), 0});
    if (growth == 0) return;
    client->setFixedWidth(kClientWidth + growth);
    for (QWidget* band : std::initializer_list<QWidget*>{Panel2, Panel1, grdLS})
        band->resize(kClientWidth + growth, band->height());
    grdLS->SetColumnWidth(0, SpreadGrid::kDefaultColumnWidth + growth);
}

// Fixed size, the menu bar inside the window above the client area, centred.
void TfrmMain::PlaceWindow() {
    setFixedSize(centralWidget()->width(), FMenus->MainMenu1->sizeHint().height() + kClientHeight);
    widgets::CentreOnScreen(*this, QGuiApplication::primaryScreen());
}

// ---- Start-up and shutdown ---------------------------------------------------

void TfrmMain::FormCreate(const QString& programDir) {
    setWindowTitle(
        QStringLiteral("%1, %2").arg(QString::fromLatin1(tarnquist::config::kProgramName),
                                     QString::fromLatin1(tarnquist::config::kVersion)));
    FProgramDir = programDir;
    LoadValues();
    AllowPrinting();
    grdLS->HighlightCentre();
    InstallApplicationHandlers();
    FHelpFile = FProgramDir + QStringLiteral("vornix.hlp");
    // The first calculation runs inside no event, so nothing else would route
    // its failure to the handler.
    Guarded (&TfrmMain::ChooseTarnquist)();
}

// The chart shows itself through the preview window, so its preview hook goes
// in as soon as it exists.
void TfrmMain::CreatePaymentChart() {
    QRPaymentChart = new TQRPaymentChart(this);
    QRPaymentChart->setObjectName(QStringLiteral("QRPaymentChart"));
    QRPaymentChart->SetPreviewHook([this] { MyPreview(); });
}

// Its tool buttons' pictures and its page view cost start-up a good part of the
// time to the first paint, and it stays hidden until a print shows it.
TfrmPreview* TfrmMain::frmPreview() {
    if (FPreview == nullptr) FPreview = new TfrmPreview(this);
    return FPreview;
}

namespace {
SettingsStore Store(const QString& programDir, const engine::RegionalSettings& regional) {
    return SettingsStore::ForProgram(programDir, regional);
}

LastValues Saved(const engine::InputValues& values) {
    return {values.loan, values.rate, values.months, values.payment};
}

// Values kept elsewhere from now on are news; values lost are a failure.
void TellAboutSave(SettingsStore::Notice notice, const QString& text) {
    if (notice == SettingsStore::Notice::NotSaved)
        ShowWarning(text);
    else
        ShowInformation(text);
}
}  // namespace

void TfrmMain::LoadValues() {
    const SettingsStore store = Store(FProgramDir, FRegional);
    store.RemoveLeftovers();
    const LastValues values = store.Read();
    FSaved = {values.loan, values.rate, values.months, values.payment};
    Panel1->ShowInputs(FSaved);
}

void TfrmMain::InstallApplicationHandlers() {
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) ApplicationActivate();
            });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TfrmMain::FocusWindowChanged);
    connect(qApp, &QApplication::focusChanged, this, &TfrmMain::FocusChanged);
    widgets::SetErrorHandler(this,
                             [this](std::exception_ptr exception) { AppOnException(exception); });
    FHints = new HintTracker(this);
    connect(FHints, &HintTracker::HintChanged, this, &TfrmMain::ShowStatusHint);
    // The desktop session may end without closing the window.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this] { Store(FProgramDir, FRegional).SaveOrTell(Saved(FSaved), {}); });
}

// Whenever the window becomes active from another window of the program the
// focus goes to the first input of the mode. Leaving a field this way raises its exit event, even
// though the field lost its focus when the window was deactivated.
void TfrmMain::FormActivate() {
    NumericEdit* target = Panel1->Field(RowField(Panel1->ChosenMode()));
    auto* previous = qobject_cast<NumericEdit*>(focusWidget());
    target->setFocus(Qt::OtherFocusReason);
    if (previous != nullptr && previous != target) previous->LeaveIfEntered();
}

void TfrmMain::ApplicationActivate() {
    if (QWidget* active = QApplication::activeWindow()) active->raise();
}

void TfrmMain::FocusWindowChanged(QWindow* window) {
    // The focus going nowhere while the window that had it stays on the screen
    // means the user went to another program; a window of ours closing first
    // hides itself.
    if (window == nullptr)
        FBackFromOtherProgram = FFocusWindow != nullptr && FFocusWindow->isVisible();
    else if (window != windowHandle())
        FBackFromOtherProgram = false;
    FFocusWindow = window;
}

// The menu bar takes the focus without leaving the field; going on from the
// menu bar to another control of this window leaves it.
void TfrmMain::FocusChanged(QWidget* old, QWidget* now) {
    if (old != FMenus->MainMenu1 || now == nullptr || now->window() != this) return;
    for (Edit edit : {Edit::Loan, Edit::Term, Edit::Interest, Edit::Payment})
        if (Panel1->Field(edit) != now) Panel1->Field(edit)->LeaveIfEntered();
}

// The control with the focus is asked for its context menu.
void TfrmMain::ShowKeyboardContextMenu() {
    QWidget* target = focusWidget() != nullptr ? focusWidget() : this;
    const QPoint at = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &request);
}

void TfrmMain::FormClose() {
    if (FHelp != nullptr) FHelp->Quit();
    SaveValuesAtExit();
}

void TfrmMain::SaveValuesAtExit() {
    // Nobody is there to answer a message when the program is ended from outside.
    const auto tellUser =
        ExitSignals::Arrived() ? SettingsStore::Tell() : SettingsStore::Tell(TellAboutSave);
    Store(FProgramDir, FRegional).SaveOrTell(Saved(FSaved), tellUser);
}

bool TfrmMain::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        ShowMenuTip(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    // Once set by the program (see FieldFontWhileMaking), the application font no
    // longer follows the desktop's by itself.
    if (event->type() == QEvent::ThemeChange)
        QGuiApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && !std::exchange(FBackFromOtherProgram, false))
        FormActivate();
    return handled;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TfrmMain::contextMenuEvent(QContextMenuEvent* event) {
    FPopCell = grdLS->CellAt(event->globalPos());
    FMenus->mnuPop->popup(event->globalPos());
}

// ---- Commands ------------------------------------------------------------------

void TfrmMain::mnuFilePrintClick() {
    QRPaymentChart->PrintCommand(*this);
}

// The preview belongs to the window its pages were asked from: it stays above
// that window, and closing it gives that window the focus back.
void TfrmMain::MyPreview() {
    QWidget* owner = QRPaymentChart->PreviewOwner();
    if (owner == nullptr) owner = this;
    TfrmPreview* preview = frmPreview();
    preview->setParent(owner, preview->windowFlags());
    const auto giveBack = qScopeGuard([this, preview, owner] {
        preview->setParent(this, preview->windowFlags());
        owner->activateWindow();
    });
    preview->ShowChart(*QRPaymentChart);
}

void TfrmMain::mnuFilePrinterSetupClick() {
    QRPaymentChart->PrinterSetupCommand(this, this);
}

void TfrmMain::mnuFileExitClick() {
    close();
}

void TfrmMain::mnuInternetWebApplicationClick() {
    FWebLinks.OpenPage(FWebLinks.UrlApplication);
}

void TfrmMain::mnuInternetWebOrlvClick() {
    FWebLinks.OpenPage(FWebLinks.UrlOrlv);
}

void TfrmMain::mnuInternetWebHomeClick() {
    FWebLinks.OpenPage(FWebLinks.UrlPellmarrow);
}

void TfrmMain::mnuInternetWebFreewareClick() {
    FWebLinks.OpenPage(FWebLinks.UrlFreeware);
}

void TfrmMain::mnuInternetWebSuggestClick() {
    FWebLinks.OpenPage(FWebLinks.UrlSuggest);
}

void TfrmMain::mnuInternetEmailSuggestClick() {
    FWebLinks.StartEmail(FWebLinks.UrlEmailSuggest);
}

void TfrmMain::mnuInternetEmailSupportClick() {
    FWebLinks.StartEmail(FWebLinks.UrlEmailSupport);
}

THelpViewer& TfrmMain::Help() {
    if (FHelp == nullptr) {
        FHelp = std::make_unique<THelpViewer>();
        FHelp->setHelpFile(FHelpFile);
    }
    return *FHelp;
}

void TfrmMain::mnuHelpContentsClick() {
    Help().ShowContents();
}

void TfrmMain::mnuHelpSearchClick() {
    Help().ShowSearch();
}

void TfrmMain::mnuHelpHowClick() {
    Help().ShowHelpOnHelp();
}

void TfrmMain::ShowUpdate() {
    repaint();
    // The wizard frees itself when it closes; should showing it fail first,
    // it goes all the same.
    QPointer<TfrmUpdate> wizard = new TfrmUpdate(*WebFileInfo, this);
    const auto release = qScopeGuard([&wizard] {
        if (wizard != nullptr) wizard->deleteLater();
    });
    wizard->setWindowModality(Qt::WindowModal);
    wizard->exec();
}

void TfrmMain::ShowAbout() {
    ShowFreshModal<TAboutBox>(this);
}

void TfrmMain::ShowDisclaim() {
    ShowFreshModal<TfrmDisclaim>(this);
}

// ---- Printing availability -------------------------------------------------------

void TfrmMain::AllowPrinting() {
    Panel2->SetPrintingAllowed(true);
    FMenus->SetPrintingAllowed(true);
}

void TfrmMain::DisallowPrinting() {
    Panel2->SetPrintingAllowed(false);
    FMenus->SetPrintingAllowed(false);
}

// ---- Calculating and mode switching --------------------------------------------

void TfrmMain::ChooseTarnquist() {
    const std::optional<engine::Mode> mode = engine::ModeOfIndex(FCalcMode);
    if (!mode) return;
    // Until the fields are read the grid shows no spread of the mode.
    FSpread = {};
    FSpread.inputs.mode = *mode;
    FSpread = engine::Calculate(ReadInputs(*mode));
    FLastRead.reset();
    ShowSpread(FSpread);
}

// The four fields in their order, each into the values saved at exit as it is
// read, so that a text that cannot be read leaves the ones before it saved and
// the focus can go to its field.
engine::SpreadInputs TfrmMain::ReadInputs(engine::Mode mode) {
    engine::fpu::ClearStaleFlags();
    for (const Edit edit : {Edit::Loan, Edit::Interest, Edit::Term, Edit::Payment}) {
        FLastRead = edit;
        engine::InputValue(FSaved, edit) = engine::fpu::Stored(Panel1->Field(edit)->Value());
    }
    const engine::ModeDescription& described = engine::Describe(mode);
    engine::SpreadInputs inputs;
    inputs.mode = mode;
    inputs.values = FSaved;
    inputs.rowStep = Panel1->ItemIndex(described.rows.step);
    inputs.columnStep = Panel1->ItemIndex(described.columns.step);
    return inputs;
}

// The cells the spread reached in their order, the summary right after the
// centre, then the closing steps, or the error once the cells reached show.
// A term that is no whole number of months is the term field's to mend.
void TfrmMain::ShowSpread(const engine::Spread& spread) {
    grdLS->ShowSpread(spread, FRegional, [&] { Panel1->ShowSummary(spread); });
    if (spread.error && spread.error->kind == engine::ErrorKind::Conversion) FLastRead = Edit::Term;
    exporting::ThrowIfStopped(spread, FRegional);
    grdLS->HighlightCentre();
    AllowPrinting();
}

void TfrmMain::FieldExit() {
    if (!FReporting) ChooseTarnquist();
}

void TfrmMain::rgCalculateClick() {
    const int index = Panel1->ItemIndex(Group::Calculate);
    if (const std::optional<engine::Mode> mode = engine::ModeOfIndex(index)) {
        FCalcMode = index;
        Panel1->ApplyLayout(*mode);
        Panel1->Field(kModeFocus[static_cast<std::size_t>(*mode)])->setFocus(Qt::OtherFocusReason);
    }
    CleanGrid();
    ChooseTarnquist();
}

void TfrmMain::CleanGrid() {
    grdLS->CleanGrid(engine::ModeOfIndex(FCalcMode));
}

void TfrmMain::edtTermInvalidEntry() {
    if (FReporting) return;
    const QScopedValueRollback reporting(FReporting, true);
    ShowInformation(tr("The number of months must be between 1 and 999."));
    Panel1->Field(Edit::Term)->setFocus(Qt::OtherFocusReason);
}

// ---- Failures ------------------------------------------------------------------------

void TfrmMain::AppOnException(std::exception_ptr E) {
    ++FFailures;
    const QScopedValueRollback reporting(FReporting, true);
    bool mathError = false;
    NumericEdit* unreadable = nullptr;
    QString message = tr("An unidentified error has occurred.");
    try {
        std::rethrow_exception(E);
    } catch (const engine::MathError&) {
        mathError = true;
    } catch (const engine::ConversionError&) {
        if (FLastRead.has_value()) unreadable = Panel1->Field(*FLastRead);
    } catch (const PrintError& error) {
        // The user can mend this (another folder, another file) only when told which file and why.
        message = QString::fromStdString(error.what());
    } catch (...) {
    }
    FLastRead.reset();
    if (mathError) {
        ShowInformation(QCoreApplication::translate("MathErrorText", kMathErrorText));
        // A failure of the recovery itself is reported like any other.
        try {
            RestoreDefaults();
            CleanGrid();
            ChooseTarnquist();
        } catch (...) {
            AppOnException(std::current_exception());
        }
    } else {
        ShowInformation(message);
        // The user can only mend a text the calculation could not read from
        // inside its field; anywhere else, leaving would fail on it again.
        if (unreadable != nullptr) unreadable->setFocus(Qt::OtherFocusReason);
    }
    DisallowPrinting();
}

void TfrmMain::RestoreDefaults() {
    const std::optional<engine::Mode> mode = Panel1->ChosenMode();
    if (!mode) return;
    const engine::ModeDescription& described = engine::Describe(*mode);
    const engine::InputValues defaults;
    for (const Edit edit : {described.rows.centre, described.columns.centre, described.shared})
        Panel1->Field(edit)->SetValue(engine::InputValue(defaults, edit));
    Panel1->Field(RowField(mode))->setFocus(Qt::OtherFocusReason);
}

// ---- The grid and the status bar ------------------------------------------------------

// Over a body cell the menu offers that cell's schedule, anywhere else the centre's.
void TfrmMain::mnuPopScheduleClick() {
    const bool body = FPopCell.x() >= 1 && FPopCell.y() >= 1;
    ShowRepaymentSchedule(body ? FPopCell.x() : engine::kCentreColumn,
                          body ? FPopCell.y() : engine::kCentreRow);
}

void TfrmMain::mnuFileScheduleClick() {
    ShowRepaymentSchedule(engine::kCentreColumn, engine::kCentreRow);
}

bool TfrmMain::CommitEditedField() {
    const int failures = FFailures;
    for (Edit edit : {Edit::Loan, Edit::Term, Edit::Interest, Edit::Payment})
        Panel1->Field(edit)->CommitEdit();
    return FFailures == failures;
}

void TfrmMain::ShowRepaymentSchedule(int column, int row) {
    if (column < 1 || row < 1) return;
    if (frmSchedule == nullptr) frmSchedule = new TfrmSchedule(*QRPaymentChart, FRegional, this);
    frmSchedule->ShowCell(FSpread, column, row, grdLS->Cell(column, row));
}

void TfrmMain::grdLSMouseMove() {
    if (const std::optional<engine::Mode> mode = Panel1->ChosenMode()) grdLS->ShowModeHint(*mode);
}

void TfrmMain::ShowStatusHint(const QString& hint) {
    StatusBar1->showMessage(LongHint(hint));
}

// The items of the program's own commands say what they do; the others have no
// tip, and moving to one of them brings back the hint under the mouse.
void TfrmMain::ShowMenuTip(const QString& tip) {
    if (!tip.isEmpty()) {
        StatusBar1->showMessage(tip);
        FMenuTipShown = true;
    } else if (std::exchange(FMenuTipShown, false)) {
        ShowStatusHint(FHints->CurrentHint());
    }
}
