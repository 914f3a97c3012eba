#include "ui/Main.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "Fonts.h"
#include "engine/fpu_guard.h"
#include "export/MathErrorText.h"
#include "export/Regional.h"
#include "print/Preview.h"
#include "print/Qrchart.h"
#include "resources/Icons.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "tarnquist_config.h"
#include "ui/About.h"
#include "ui/Compare.h"
#include "ui/CurrencyEdit.h"
#include "ui/Disclaim.h"
#include "ui/ExitSignals.h"
#include "ui/FixedPointEdit.h"
#include "ui/FreshModal.h"
#include "ui/Hint.h"
#include "ui/HintTracker.h"
#include "ui/InformationBox.h"
#include "ui/RadioGroup.h"
#include "ui/Schedule.h"
#include "ui/SpreadExport.h"
#include "ui/SpreadGrid.h"
#include "ui/TarnquistApplication.h"
#include "update/WUpdate.h"
#include "update/WebFileInfo.h"
#include "widgets/Contrast.h"
#include "widgets/ErrorHook.h"
#include "widgets/FitToText.h"
#include "widgets/GrowingColumns.h"
#include "widgets/WindowPlacement.h"

using engine::Edit;
using engine::Group;

namespace {

constexpr int kClientWidth = 612;
constexpr int kClientHeight = 434;
constexpr int kToolBarHeight = 32;
constexpr int kPanelHeight = 129;
constexpr int kGridTop = kToolBarHeight + kPanelHeight;
constexpr int kGridHeight = 257;
constexpr int kStatusBarHeight = 19;
constexpr int kLeftSlot = 284;
constexpr int kRightSlot = 451;
constexpr int kSlotTop = 14;
constexpr int kSlotWidth = 150;
// The labels of the input fields end a little left of the fields.
constexpr int kFieldLabelsLeft = 2;
constexpr int kFieldLabelsRight = 51;
constexpr int kFieldsLeft = 54;
constexpr int kFieldWidth = 100;
constexpr int kCalculateLeft = 165;
constexpr int kCalculateWidth = 102;
// The room the grid's headers leave around their centred texts.
constexpr int kCornerPadding = 4;
constexpr int kHintPauseMs = 500;

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
// Red, darkened as far as reading it on the yellow needs.
const QColor kSelectedText = widgets::Readable(QColor(255, 0, 0), kYellow);

// The fonts the window was laid out for, by their pixel height.
QFont WindowFont() {
    return ArialFont(11);
}
QFont FieldFont() {
    return SansSerifFont(11);
}

// Qt lays each new line edit's text out once in the application font before the
// field's own font applies. While the window is made, the application font is the
// fields' own, so that start-up does not load the desktop font and its fallbacks for
// a layout nobody sees: some 5 M instructions, a fifteenth of start-up. The font
// the application had comes back as the window is finished, and so does every
// window made meanwhile, such as the menus.
class FieldFontWhileMaking {
public:
    FieldFontWhileMaking() : previous_(QGuiApplication::font()) {
        QGuiApplication::setFont(FieldFont());
    }
    ~FieldFontWhileMaking() { QGuiApplication::setFont(previous_); }
    FieldFontWhileMaking(const FieldFontWhileMaking&) = delete;
    FieldFontWhileMaking& operator=(const FieldFontWhileMaking&) = delete;

private:
    QFont previous_;
};

// A fixed background takes fixed black text with it: a dark desktop palette
// would give light text on the white or yellow.
void SetBase(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
}

// The placeholder headers of the clean grid.
const std::array<QString, 11> kLoanRows = {
    QStringLiteral(" $95,000"),  QStringLiteral(" $96,000"),  QStringLiteral(" $97,000"),
    QStringLiteral(" $98,000"),  QStringLiteral(" $99,000"),  QStringLiteral(" $100,000"),
    QStringLiteral(" $101,000"), QStringLiteral(" $102,000"), QStringLiteral(" $103,000"),
    QStringLiteral(" $104,000"), QStringLiteral(" $105,000")};
const std::array<QString, 11> kRateRows = {
    QStringLiteral(" 7.50%"), QStringLiteral(" 7.75%"), QStringLiteral(" 8.00%"),
    QStringLiteral(" 8.25%"), QStringLiteral(" 8.50%"), QStringLiteral(" 8.75%"),
    QStringLiteral(" 9.00%"), QStringLiteral(" 9.25%"), QStringLiteral(" 9.50%"),
    QStringLiteral(" 9.75%"), QStringLiteral("10.00%")};
const std::array<QString, 7> kRateColumns = {QStringLiteral("8.00%"), QStringLiteral("8.25%"),
                                             QStringLiteral("8.50%"), QStringLiteral("8.75%"),
                                             QStringLiteral("9.00%"), QStringLiteral("9.25%"),
                                             QStringLiteral("9.50%")};
const std::array<QString, 7> kPaymentColumns = {
    QStringLiteral("$650.00"), QStringLiteral("$700.00"), QStringLiteral("$750.00"),
    QStringLiteral("$800.00"), QStringLiteral("$850.00"), QStringLiteral("$900.00"),
    QStringLiteral("$950.00")};

// How the window shows a mode besides what the engine says of it: the status
// bar's hint over the grid, the placeholder headers of the clean grid (the loan
// mode's show rates down and payments across, as they always have), and the
// field that takes the focus when the mode is chosen.
struct ModeLook {
    const char* gridHint;
    const char* corner;
    const std::array<QString, 11>& rows;
    const std::array<QString, 7>& columns;
    Edit focus;
};
// In the order of engine::Mode.
const std::array<ModeLook, engine::kModes.size()> kModeLooks = {{
    {QT_TRANSLATE_NOOP("TfrmMain", " Grid is displaying Payment Amounts"),
     QT_TRANSLATE_NOOP("TfrmMain", " Loan / Rate"), kLoanRows, kRateColumns, Edit::Loan},
    {QT_TRANSLATE_NOOP("TfrmMain", " Grid is displaying Loan Amounts"),
     QT_TRANSLATE_NOOP("TfrmMain", " Pmt / Rate"), kRateRows, kPaymentColumns, Edit::Term},
    {QT_TRANSLATE_NOOP("TfrmMain", " Grid is displaying Interest Rates"),
     QT_TRANSLATE_NOOP("TfrmMain", " Loan / Pmt"), kLoanRows, kPaymentColumns, Edit::Loan},
    {QT_TRANSLATE_NOOP("TfrmMain", " Grid is displaying Term in Months"),
     QT_TRANSLATE_NOOP("TfrmMain", " Loan / Pmt"), kLoanRows, kPaymentColumns, Edit::Loan},
}};

const ModeLook& LookOf(engine::Mode mode) {
    return kModeLooks[static_cast<std::size_t>(mode)];
}

// The field of the rows of a mode: the one a math error gives the focus to,
// and the one the window starts at when it becomes active.
Edit RowField(std::optional<engine::Mode> mode) {
    return mode ? engine::Describe(*mode).rows.centre : Edit::Loan;
}

// The hints of the four input fields, as an input and as the calculated field.
struct FieldHints {
    Edit edit;
    const char* input;
    const char* calculated;
};
const std::array<FieldHints, 4> kFieldHints = {{
    {Edit::Loan, QT_TRANSLATE_NOOP("TfrmMain", "Enter Loan Amount"),
     QT_TRANSLATE_NOOP("TfrmMain", "Calculated Loan Amount")},
    {Edit::Term, QT_TRANSLATE_NOOP("TfrmMain", "Enter Term in Months"),
     QT_TRANSLATE_NOOP("TfrmMain", "Calculated Term in Months")},
    {Edit::Interest, QT_TRANSLATE_NOOP("TfrmMain", "Enter Interest Rate"),
     QT_TRANSLATE_NOOP("TfrmMain", "Calculated Interest Rate")},
    {Edit::Payment, QT_TRANSLATE_NOOP("TfrmMain", "Enter Monthly Payment"),
     QT_TRANSLATE_NOOP("TfrmMain", "Calculated Monthly Payment")},
}};

// The label over an increment group.
QString StepsLabel(Group group) {
    switch (group) {
        case Group::Loan:
            return TfrmMain::tr("Increment Loan Amounts By");
        case Group::Interest:
            return TfrmMain::tr("Increment Interest Rates By");
        case Group::Payments:
            return TfrmMain::tr("Increment Payments By");
        case Group::Calculate:
            break;
    }
    return {};
}

// The increment group a mode does not use.
Group UnusedGroup(const engine::ModeDescription& mode) {
    for (const Group group : {Group::Loan, Group::Interest, Group::Payments})
        if (group != mode.rows.step && group != mode.columns.step) return group;
    return Group::Calculate;
}

}  // namespace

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
    CreateMenus();
    CreateToolBar(client);
    CreatePanel(client);
    CreateGrid(client);
    FitToTexts(client);
    CreateStatusBar();
    PlaceWindow();
    FormCreate(programDir);
    CreatePaymentChart();
    spreadExport = new SpreadExport(*this, *grdLS, *File1, *mnuFilePrint, *mnuPop);
    // Beside the spread's other items, which the exporter puts above Print.
    File1->insertAction(mnuFilePrint, mnuFileSchedule);
    TfrmCompare::AddMenuItem(*this, *File1, *mnuFilePrint, *QRPaymentChart);
}

template <class... Args>
auto TfrmMain::Guarded(void (TfrmMain::*command)(Args...)) {
    return widgets::Guarded(this, command);
}

// ---- Building the window -----------------------------------------------------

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

}  // namespace

void TfrmMain::CreateMenus() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);
    CreateFileMenu();
    CreateInternetMenu();
    CreateHelpMenu();
    CreatePopupMenu();
}

void TfrmMain::CreateFileMenu() {
    File1 = Named(MainMenu1->addMenu(tr("&File")), "File1");
    mnuFilePrintSetup = Named(File1->addAction(tr("Prin&t Setup...")), "mnuFilePrintSetup");
    mnuFilePrint = Named(File1->addAction(tr("&Print")), "mnuFilePrint");
    N3 = Named(File1->addSeparator(), "N3");
    mnuFileExit = Named(File1->addAction(tr("E&xit")), "mnuFileExit");
    mnuFileSchedule = Named(new QAction(tr("Repayment &Schedule..."), File1), "mnuFileSchedule");
    mnuFileSchedule->setStatusTip(
        tr(" Show the repayment schedule of the loan at the centre of the grid"));

    // Enabled once a calculation completes.
    mnuFilePrint->setEnabled(false);
    connect(mnuFilePrintSetup, &QAction::triggered, this,
            Guarded(&TfrmMain::mnuFilePrinterSetupClick));
    connect(mnuFilePrint, &QAction::triggered, this,
            SpreadCommand(this, &TfrmMain::mnuFilePrintClick));
    connect(mnuFileSchedule, &QAction::triggered, this,
            SpreadCommand(this, &TfrmMain::mnuFileScheduleClick));
    connect(mnuFileExit, &QAction::triggered, this, Guarded(&TfrmMain::mnuFileExitClick));
}

void TfrmMain::CreateInternetMenu() {
    Internet1 = Named(MainMenu1->addMenu(tr("&Internet")), "Internet1");
    PellmarrowontheWeb1 =
        Named(Internet1->addMenu(tr("&Pellmarrow on the Web")), "PellmarrowontheWeb1");
    mnuInternetWebApplication =
        Named(PellmarrowontheWeb1->addAction(tr("&Tarnquist Page")), "mnuInternetWebApplication");
    mnuInternetWebOrlv =
        Named(PellmarrowontheWeb1->addAction(tr("&Orlavine Page")), "mnuInternetWebOrlv");
    N10 = Named(PellmarrowontheWeb1->addSeparator(), "N10");
    mnuInternetWebHome =
        Named(PellmarrowontheWeb1->addAction(tr("Pellmarrow' &Home Page")), "mnuInternetWebHome");
    mnuInternetWebFreeware =
        Named(PellmarrowontheWeb1->addAction(tr("Library of Financial Calculators")),
              "mnuInternetWebFreeware");
    N5 = Named(PellmarrowontheWeb1->addSeparator(), "N5");
    SuggestionBox1 = Named(PellmarrowontheWeb1->addAction(tr("&Suggestion Box")), "SuggestionBox1");
    ContactPellmarrowbyEmail1 =
        Named(Internet1->addMenu(tr("Contact Pellmarrow by &Email")), "ContactPellmarrowbyEmail1");
    SendSuggestions1 =
        Named(ContactPellmarrowbyEmail1->addAction(tr("&Send Suggestions")), "SendSuggestions1");
    ContactTechSupport1 = Named(ContactPellmarrowbyEmail1->addAction(tr("Contact &Tech Support")),
                                "ContactTechSupport1");

    connect(mnuInternetWebApplication, &QAction::triggered, this,
            Guarded(&TfrmMain::mnuInternetWebApplicationClick));
    connect(mnuInternetWebOrlv, &QAction::triggered, this,
            Guarded(&TfrmMain::mnuInternetWebOrlvClick));
    connect(mnuInternetWebHome, &QAction::triggered, this,
            Guarded(&TfrmMain::mnuInternetWebHomeClick));
    connect(mnuInternetWebFreeware, &QAction::triggered, this,
            Guarded(&TfrmMain::mnuInternetWebFreewareClick));
    connect(SuggestionBox1, &QAction::triggered, this,
            Guarded(&TfrmMain::mnuInternetWebSuggestClick));
    connect(SendSuggestions1, &QAction::triggered, this,
            Guarded(&TfrmMain::mnuInternetEmailSuggestClick));
    connect(ContactTechSupport1, &QAction::triggered, this,
            Guarded(&TfrmMain::mnuInternetEmailSupportClick));
}

void TfrmMain::CreateHelpMenu() {
    Help1 = Named(MainMenu1->addMenu(tr("&Help")), "Help1");
    Contents1 = Named(Help1->addAction(tr("&Contents")), "Contents1");
    Contents1->setShortcut(QKeySequence(Qt::Key_F1));
    N8 = Named(Help1->addSeparator(), "N8");
    SearchforHelpOn1 = Named(Help1->addAction(tr("&Search for Help On...")), "SearchforHelpOn1");
    HowtoUseHelp1 = Named(Help1->addAction(tr("&How to Use Help")), "HowtoUseHelp1");
    N7 = Named(Help1->addSeparator(), "N7");
    ContactTechSupportbyEmail1 =
        Named(Help1->addMenu(tr("Contact Tech Support by &Email")), "ContactTechSupportbyEmail1");
    SupportAddress1 =
        Named(ContactTechSupportbyEmail1->addAction(FWebLinks.UrlEmailSupport), "SupportAddress1");
    N6 = Named(Help1->addSeparator(), "N6");
    mnuHelpUpdate = Named(Help1->addAction(tr("Check for &Update ...")), "mnuHelpUpdate");
    N9 = Named(Help1->addSeparator(), "N9");
    About1 = Named(Help1->addAction(tr("&About...")), "About1");

    connect(Contents1, &QAction::triggered, this, Guarded(&TfrmMain::mnuHelpContentsClick));
    connect(SearchforHelpOn1, &QAction::triggered, this, Guarded(&TfrmMain::mnuHelpSearchClick));
    connect(HowtoUseHelp1, &QAction::triggered, this, Guarded(&TfrmMain::mnuHelpHowClick));
    connect(SupportAddress1, &QAction::triggered, this,
            Guarded(&TfrmMain::mnuInternetEmailSupportClick));
    connect(mnuHelpUpdate, &QAction::triggered, this, Guarded(&TfrmMain::ShowUpdate));
    connect(About1, &QAction::triggered, this, Guarded(&TfrmMain::ShowAbout));
}

void TfrmMain::CreatePopupMenu() {
    mnuPop = new QMenu(this);
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    mnuPopPrint = Named(mnuPop->addAction(tr("&Print Preview")), "mnuPopPrint");
    mnuPopAbout = Named(mnuPop->addAction(tr("&About...")), "mnuPopAbout");
    N1 = Named(mnuPop->addSeparator(), "N1");
    mnuPopExit = Named(mnuPop->addAction(tr("E&xit")), "mnuPopExit");

    mnuPopSchedule = Named(new QAction(tr("Repayment &Schedule..."), mnuPop), "mnuPopSchedule");
    mnuPop->insertAction(mnuPopAbout, mnuPopSchedule);
    mnuPopPrint->setEnabled(false);
    auto* contextMenuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(contextMenuKey, &QShortcut::activated, this,
            Guarded(&TfrmMain::ShowKeyboardContextMenu));
    connect(mnuPopSchedule, &QAction::triggered, this,
            SpreadCommand(this, &TfrmMain::mnuPopScheduleClick));
    connect(mnuPopPrint, &QAction::triggered, this,
            SpreadCommand(this, &TfrmMain::mnuFilePrintClick));
    connect(mnuPopAbout, &QAction::triggered, this, Guarded(&TfrmMain::ShowAbout));
    connect(mnuPopExit, &QAction::triggered, this, Guarded(&TfrmMain::mnuFileExitClick));
}

void TfrmMain::CreateToolBar(QWidget* client) {
    Panel2 = new QFrame(client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setGeometry(0, 0, kClientWidth, kToolBarHeight);

    btnPrint = AddToolButton("btnPrint", 5, QStringLiteral("print"), tr("Print"), tr("Print ..."),
                             SpreadCommand(this, &TfrmMain::mnuFilePrintClick));
    btnPrinterSetup =
        AddToolButton("btnPrinterSetup", 31, QStringLiteral("printer-setup"), tr("Printer Setup"),
                      tr(" Printer Setup ..."), Guarded(&TfrmMain::mnuFilePrinterSetupClick));
    btnDisclaim = AddToolButton("btnDisclaim", 57, QStringLiteral("disclaimer"), tr("Disclaimer"),
                                tr(" Disclaimer ..."), Guarded(&TfrmMain::ShowDisclaim));
    btnUpdate = AddToolButton("btnUpdate", 83, QStringLiteral("update"), tr("Check for Update"),
                              tr(" Check for Update ..."), Guarded(&TfrmMain::ShowUpdate));
    btnHelp = AddToolButton("btnHelp", 109, QStringLiteral("help"), tr("Help"), tr(" Help ..."),
                            Guarded(&TfrmMain::mnuHelpContentsClick));
    btnExit = AddToolButton("btnExit", 584, QStringLiteral("exit"), tr("Close Tarnquist"),
                            tr("Close Tarnquist"), Guarded(&TfrmMain::mnuFileExitClick));
}

// A flat picture button of the tool bar; its hint shows in the status bar.
QToolButton* TfrmMain::AddToolButton(const char* name, int left, const QString& picture,
                                     const QString& accessibleName, const QString& hint,
                                     const std::function<void()>& command) {
    auto* button = new QToolButton(Panel2);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(ProgramIcon(picture));
    button->setIconSize(QSize(20, 20));
    button->setGeometry(left, 3, 26, 26);
    button->setAccessibleName(accessibleName);
    SetHint(button, hint);
    connect(button, &QToolButton::clicked, this, command);
    return button;
}

QLabel* TfrmMain::AddLabel(const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, Panel1);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widgets::FitToText(*label);
    label->move(left, top);
    return label;
}

QLabel* TfrmMain::AddRightLabel(const char* name, const QString& text, int right, int top) {
    auto* label = AddLabel(name, text, 0, top);
    label->move(right - label->width(), top);
    return label;
}

// The controls are created in their Tab order.
void TfrmMain::CreatePanel(QWidget* client) {
    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, kToolBarHeight, kClientWidth, kPanelHeight);

    const auto makeCurrency = [this](const char* objectName, const QString& name, QRect place) {
        auto* field = new CurrencyEdit(FRegional, Panel1);
        field->setObjectName(QLatin1String(objectName));
        field->setGeometry(place);
        field->setFont(FieldFont());
        field->setAccessibleName(name);
        return field;
    };
    const auto makeFixed = [this](const char* objectName, int decimals, const QString& name,
                                  QRect place) {
        auto* field = new FixedPointEdit(decimals, FRegional, Panel1);
        field->setObjectName(QLatin1String(objectName));
        field->setGeometry(place);
        field->setFont(FieldFont());
        field->setAlignment(Qt::AlignCenter);
        field->setAccessibleName(name);
        return field;
    };
    edtLoan = makeCurrency("edtLoan", tr("Loan"), {kFieldsLeft, 21, kFieldWidth, 21});
    edtTerm = makeFixed("edtTerm", 0, tr("Months"), {kFieldsLeft, 47, kFieldWidth, 21});
    edtInterest = makeFixed("edtInterest", 3, tr("Rate"), {kFieldsLeft, 73, kFieldWidth, 21});
    edtPayment = makeCurrency("edtPayment", tr("Payment"), {kFieldsLeft, 99, kFieldWidth, 21});
    edtTerm->SetRange(1, 999);

    const auto makeGroup = [this](const char* objectName, const QStringList& items, int columns,
                                  const QString& name, QRect place) {
        auto* group = new RadioGroup(items, columns, Panel1);
        group->setObjectName(QLatin1String(objectName));
        group->setGeometry(place);
        group->setAccessibleName(name);
        group->SetItemIndex(columns == 1 ? 0 : 3);
        return group;
    };
    rgInterest = makeGroup("rgInterest",
                           {tr("1/8's"), tr("1/4's"), tr("3/8's"), tr("1/2's"), tr("5/8's"),
                            tr("3/4's"), tr("7/8's"), tr("1 %")},
                           3, tr("Increment Interest Rates By"), {kRightSlot, 15, kSlotWidth, 78});
    rgLoan = makeGroup("rgLoan",
                       {QStringLiteral("100"), QStringLiteral("250"), QStringLiteral("500"),
                        QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("2500"),
                        QStringLiteral("3000"), QStringLiteral("4000"), QStringLiteral("5000")},
                       3, tr("Increment Loan Amounts By"), {kLeftSlot, 15, kSlotWidth, 78});
    rgPayments = makeGroup("rgPayments",
                           {QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("50"),
                            QStringLiteral("75"), QStringLiteral("100"), QStringLiteral("125"),
                            QStringLiteral("150"), QStringLiteral("175"), QStringLiteral("200")},
                           3, tr("Increment Payments By"), {276, 15, kSlotWidth, 78});
    rgPayments->hide();
    rgCalculate = makeGroup("rgCalculate",
                            {tr("PMT (P && I)"), tr("Loans"), tr("Rates"), tr("Term (months)")}, 1,
                            tr("Calculate"), {kCalculateLeft, 15, kCalculateWidth, 78});

    edtTotalPaid = makeCurrency("edtTotalPaid", tr("Total Amount Paid"), {284, 99, 105, 21});
    edtInterestPaid = makeCurrency("edtInterestPaid", tr("Interest Paid"), {496, 99, 105, 21});

    Label1 = AddLabel("Label1", tr("Loan Variables:"), kFieldsLeft, 2);
    lbl1 = AddRightLabel("lbl1", tr("Loan"), kFieldLabelsRight, 24);
    lbl2 = AddRightLabel("lbl2", tr("Months"), kFieldLabelsRight, 50);
    lbl3 = AddRightLabel("lbl3", tr("Rate"), kFieldLabelsRight, 76);
    Label2 = AddRightLabel("Label2", tr("Payment"), kFieldLabelsRight, 102);
    Label7 = AddLabel("Label7", tr("Calculate:"), kCalculateLeft, 2);
    lblLeft = AddLabel("lblLeft", tr("Increment Loan Amounts By:"), kLeftSlot, 2);
    lblRight = AddLabel("lblRight", tr("Increment Interest Rates By:"), kRightSlot, 2);
    Label3 = AddRightLabel("Label3", tr("Total Amount Paid"), 280, 102);
    Label4 = AddRightLabel("Label4", tr("Interest Paid"), 491, 102);

    // The design-time state: the payment layout with its first hints, and the
    // payment field yellow and out of the Tab order but still editable.
    for (NumericEdit* field :
         {static_cast<NumericEdit*>(edtLoan), static_cast<NumericEdit*>(edtTerm),
          static_cast<NumericEdit*>(edtInterest)})
        SetBase(field, kWhite);
    for (NumericEdit* field : {edtPayment, edtTotalPaid, edtInterestPaid}) {
        SetBase(field, kYellow);
        field->setFocusPolicy(Qt::ClickFocus);
    }
    edtTotalPaid->setReadOnly(true);
    edtInterestPaid->setReadOnly(true);
    const engine::InputValues defaults;
    for (const Edit edit : {Edit::Loan, Edit::Term, Edit::Interest})
        Field(edit)->SetValue(engine::InputValue(defaults, edit));
    SetHint(edtLoan, tr(" Enter the amount of the loan"));
    SetHint(edtTerm, tr("Enter the term of the loan in months"));
    SetHint(edtInterest, tr(" Enter the interest rate"));
    SetHint(edtPayment, tr("Calculated payment amount"));
    SetHint(rgCalculate, tr(" Click the radio button of the variable to be "
                            "calculated and displayed in the grid."));
    SetHint(rgLoan, tr(" Click the radio button of the loan amount increment to use "
                       "for calculations"));
    SetHint(rgPayments, tr(" Click the radio button of the payment increment to use "
                           "for calculations"));
    SetHint(rgInterest, tr(" Click the radio button of the interest rate increment to "
                           "use for calculations"));
    SetHint(edtTotalPaid, tr("Total Amount Paid (Payment * Term)"));
    SetHint(edtInterestPaid, tr("Total Interest Paid (Total Amount Paid - Loan Amount)"));

    for (NumericEdit* field :
         {static_cast<NumericEdit*>(edtLoan), static_cast<NumericEdit*>(edtTerm),
          static_cast<NumericEdit*>(edtInterest), static_cast<NumericEdit*>(edtPayment)})
        connect(field, &NumericEdit::Exit, this, Guarded(&TfrmMain::FieldExit));
    connect(edtTerm, &FixedPointEdit::InvalidEntry, this, Guarded(&TfrmMain::edtTermInvalidEntry));
    for (RadioGroup* group : {rgLoan, rgInterest, rgPayments})
        connect(group, &RadioGroup::Click, this, Guarded(&TfrmMain::ChooseTarnquist));
    connect(rgCalculate, &RadioGroup::Click, this, Guarded(&TfrmMain::rgCalculateClick));
}

void TfrmMain::CreateGrid(QWidget* client) {
    grdLS = new SpreadGrid(engine::kColumns, engine::kRows, client);
    grdLS->setObjectName(QStringLiteral("grdLS"));
    // The status bar covers the grid's lower edge, as it always has.
    grdLS->setGeometry(0, kGridTop, kClientWidth, kGridHeight);
    // Last in the Tab order, after the panel; Tab goes on from it rather than
    // from cell to cell, as the selection springs back to the centre anyway.
    grdLS->setFocusPolicy(Qt::StrongFocus);
    grdLS->setTabKeyNavigation(false);
    grdLS->setAccessibleName(tr("Spread"));
    grdLS->SetSelectedColor(kYellow);
    grdLS->SetSelectedTextColor(kSelectedText);
    connect(grdLS, &SpreadGrid::Click, this, Guarded(&TfrmMain::grdLSClick));
    connect(grdLS, &SpreadGrid::MouseMove, this, Guarded(&TfrmMain::grdLSMouseMove));
    connect(grdLS, &SpreadGrid::OpenCell, this,
            SpreadCommand(this, &TfrmMain::ShowRepaymentSchedule));
}

void TfrmMain::CreateStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(kStatusBarHeight);
    StatusBar1->setFont(FieldFont());
    QPalette palette = StatusBar1->palette();
    // The desktop's highlight colour, unless it is too faint on the desktop's
    // window colour (as in many dark palettes) to be read.
    palette.setColor(QPalette::WindowText, widgets::Readable(palette.color(QPalette::Highlight),
                                                             palette.color(QPalette::Window)));
    StatusBar1->setPalette(palette);
    setStatusBar(StatusBar1);
    StatusBar1->showMessage(tr(" Welcome to Pellmarrow Software's Tarnquist!"));
}

namespace {

int WidestText(QWidget& widget, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, widgets::TextWidth(widget, text));
    return widest;
}

}  // namespace

// The panel's columns widen as far as their texts need, and the window with
// them, so that a language with longer words than English shows them whole
// (English keeps its design). The grid's corner column fits the corner texts of
// every mode and takes whatever room the window gained.
void TfrmMain::FitToTexts(QWidget* client) {
    widgets::GrowingColumns columns;
    columns.Add(kFieldLabelsLeft, kFieldLabelsRight - kFieldLabelsLeft,
                std::max({lbl1->width(), lbl2->width(), lbl3->width(), Label2->width()}));
    columns.Add(kFieldsLeft, kFieldWidth, Label1->width());
    columns.Add(kCalculateLeft, kCalculateWidth,
                std::max(Label7->width(), rgCalculate->NeededWidth()));
    // Every increment group and label may take either slot. The loan and payment
    // increments are numbers, the same in every language.
    QStringList stepLabels{lblLeft->text(), lblRight->text()};
    for (const Group group : {Group::Loan, Group::Interest, Group::Payments})
        stepLabels << StepsLabel(group);
    const int slotNeeded = std::max(WidestText(*lblLeft, stepLabels), rgInterest->NeededWidth());
    columns.Add(kLeftSlot, kSlotWidth, slotNeeded);
    columns.Add(kRightSlot, kSlotWidth, slotNeeded);

    QStringList corners;
    for (const ModeLook& look : kModeLooks) corners << tr(look.corner);
    const int cornerGrowth =
        WidestText(*grdLS, corners) + kCornerPadding - SpreadGrid::kDefaultColumnWidth;
    const int growth = std::max({columns.Growth(), cornerGrowth, 0});
    if (growth == 0) return;

    for (QLabel* label : {lbl1, lbl2, lbl3, Label2, Label3, Label4})
        label->move(columns.X(label->x() + label->width()) - label->width(), label->y());
    for (QLabel* label : {Label1, Label7, lblLeft, lblRight})
        label->move(columns.X(label->x()), label->y());
    for (QWidget* control : std::initializer_list<QWidget*>{
             edtLoan, edtTerm, edtInterest, edtPayment, rgCalculate, rgLoan, rgInterest, rgPayments,
             edtTotalPaid, edtInterestPaid})
        control->setGeometry(columns.Place(control->geometry()));

    client->setFixedWidth(kClientWidth + growth);
    for (QWidget* band : std::initializer_list<QWidget*>{Panel2, Panel1, grdLS})
        band->resize(kClientWidth + growth, band->height());
    btnExit->move(btnExit->x() + growth, btnExit->y());
    grdLS->SetColumnWidth(0, SpreadGrid::kDefaultColumnWidth + growth);
}

// Fixed size, the menu bar inside the window above the client area, centred.
void TfrmMain::PlaceWindow() {
    setFixedSize(centralWidget()->width(), MainMenu1->sizeHint().height() + kClientHeight);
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
    HighlightCentre();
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
}  // namespace

void TfrmMain::LoadValues() {
    const LastValues values = Store(FProgramDir, FRegional).Read();
    FSaved = {values.loan, values.rate, values.months, values.payment};
    edtLoan->SetValue(FSaved.loan);
    edtInterest->SetValue(FSaved.rate);
    edtTerm->SetValue(FSaved.months);
    edtPayment->SetValue(FSaved.payment);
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
    NumericEdit* target = Field(RowField(ChosenMode()));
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
    if (old != MainMenu1 || now == nullptr || now->window() != this) return;
    for (Edit edit : {Edit::Loan, Edit::Term, Edit::Interest, Edit::Payment})
        if (Field(edit) != now) Field(edit)->LeaveIfEntered();
}

// Shift+F10 asks the control with the focus for its context menu, as the Menu key does.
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
        ExitSignals::Arrived() ? SettingsStore::Tell() : SettingsStore::Tell(ShowInformation);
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
    mnuPop->popup(event->globalPos());
}

// ---- Commands ------------------------------------------------------------------

void TfrmMain::mnuFilePrintClick() {
    QRPaymentChart->PrintCommand(*this);
}

void TfrmMain::MyPreview() {
    frmPreview()->ShowChart(*QRPaymentChart);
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
    btnPrint->setEnabled(true);
    mnuFilePrint->setEnabled(true);
    mnuPopPrint->setEnabled(true);
}

void TfrmMain::DisallowPrinting() {
    btnPrint->setEnabled(false);
    mnuFilePrint->setEnabled(false);
    mnuPopPrint->setEnabled(false);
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
        engine::InputValue(FSaved, edit) = engine::fpu::Stored(Field(edit)->Value());
    }
    const engine::ModeDescription& described = engine::Describe(mode);
    engine::SpreadInputs inputs;
    inputs.mode = mode;
    inputs.values = FSaved;
    inputs.rowStep = ItemIndex(described.rows.step);
    inputs.columnStep = ItemIndex(described.columns.step);
    return inputs;
}

// The cells the spread reached in their order, the summary right after the
// centre, then the closing steps, or the error once the cells reached show.
// A term that is no whole number of months is the term field's to mend.
void TfrmMain::ShowSpread(const engine::Spread& spread) {
    const engine::GridTexts texts = engine::FormatSpread(spread, FRegional);
    for (const engine::GridCell& cell :
         engine::CellOrder(spread.inputs.mode).first(spread.reached)) {
        const bool corner = cell.column == 0 && cell.row == 0;
        grdLS->SetCell(cell.column, cell.row,
                       corner ? tr(LookOf(spread.inputs.mode).corner)
                              : QString::fromStdString(texts[cell.row][cell.column]));
        if (cell.column == engine::kCentreColumn && cell.row == engine::kCentreRow)
            ShowSummary(spread);
    }
    if (spread.error && spread.error->kind == engine::ErrorKind::Conversion) FLastRead = Edit::Term;
    engine::ThrowIfStopped(spread, FRegional);
    HighlightCentre();
    AllowPrinting();
}

void TfrmMain::ShowSummary(const engine::Spread& spread) {
    Field(engine::Describe(spread.inputs.mode).calculated)->SetValue(spread.result);
    edtTotalPaid->SetValue(spread.totalPaid);
    edtInterestPaid->SetValue(spread.interestPaid);
}

void TfrmMain::FieldExit() {
    if (!FReporting) ChooseTarnquist();
}

void TfrmMain::rgCalculateClick() {
    const int index = rgCalculate->ItemIndex();
    if (const std::optional<engine::Mode> mode = engine::ModeOfIndex(index)) {
        FCalcMode = index;
        ApplyLayout(*mode);
    }
    CleanGrid();
    ChooseTarnquist();
}

// The calculated field yellow and out of the Tab order, the mode's two
// increment groups in the slots under their labels.
void TfrmMain::ApplyLayout(engine::Mode mode) {
    const engine::ModeDescription& described = engine::Describe(mode);
    for (const FieldHints& hints : kFieldHints) {
        NumericEdit* field = Field(hints.edit);
        const bool calculated = hints.edit == described.calculated;
        SetBase(field, calculated ? kYellow : kWhite);
        field->setReadOnly(calculated);
        field->setFocusPolicy(calculated ? Qt::ClickFocus : Qt::StrongFocus);
        SetHint(field, tr(calculated ? hints.calculated : hints.input));
    }
    GroupOf(UnusedGroup(described))->hide();
    // The slots lie under their labels, wherever longer texts moved them.
    GroupOf(described.rows.step)->move(lblLeft->x(), kSlotTop);
    GroupOf(described.rows.step)->show();
    GroupOf(described.columns.step)->move(lblRight->x(), kSlotTop);
    GroupOf(described.columns.step)->show();
    lblLeft->setText(StepsLabel(described.rows.step));
    widgets::FitToText(*lblLeft);
    lblRight->setText(StepsLabel(described.columns.step));
    widgets::FitToText(*lblRight);
    Field(LookOf(mode).focus)->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::CleanGrid() {
    grdLS->SetRowCount(engine::kRows);
    for (int column = 0; column < grdLS->columnCount(); ++column)
        for (int row = 0; row < grdLS->rowCount(); ++row) grdLS->SetCell(column, row, QString());
    HighlightCentre();
    const std::optional<engine::Mode> mode = engine::ModeOfIndex(FCalcMode);
    if (!mode) return;
    const ModeLook& look = LookOf(*mode);
    // The corner column keeps the width its texts gave it.
    for (int column = 1; column < engine::kColumns; ++column)
        grdLS->SetColumnWidth(column, SpreadGrid::kDefaultColumnWidth);
    grdLS->SetCell(0, 0, tr(look.corner));
    for (int row = 1; row < engine::kRows; ++row) grdLS->SetCell(0, row, look.rows[row - 1]);
    for (int column = 1; column < engine::kColumns; ++column)
        grdLS->SetCell(column, 0, look.columns[column - 1]);
}

void TfrmMain::edtTermInvalidEntry() {
    if (FReporting) return;
    const QScopedValueRollback reporting(FReporting, true);
    ShowInformation(tr("The number of months must be between 1 and 999."));
    edtTerm->setFocus(Qt::OtherFocusReason);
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
        if (FLastRead.has_value()) unreadable = Field(*FLastRead);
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
    const std::optional<engine::Mode> mode = ChosenMode();
    if (!mode) return;
    const engine::ModeDescription& described = engine::Describe(*mode);
    const engine::InputValues defaults;
    for (const Edit edit : {described.rows.centre, described.columns.centre, described.shared})
        Field(edit)->SetValue(engine::InputValue(defaults, edit));
    Field(RowField(mode))->setFocus(Qt::OtherFocusReason);
}

// ---- The grid and the status bar ------------------------------------------------------

void TfrmMain::HighlightCentre() {
    grdLS->SelectCell(engine::kCentreColumn, engine::kCentreRow);
    grdLS->SetColumnColor(engine::kCentreColumn, kYellow);
    grdLS->SetRowColor(engine::kCentreRow, kYellow);
}

void TfrmMain::grdLSClick() {
    grdLS->SetSelectedTextColor(kSelectedText);
    HighlightCentre();
}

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
        Field(edit)->CommitEdit();
    return FFailures == failures;
}

void TfrmMain::ShowRepaymentSchedule(int column, int row) {
    if (column < 1 || row < 1) return;
    if (frmSchedule == nullptr) frmSchedule = new TfrmSchedule(*QRPaymentChart, FRegional, this);
    frmSchedule->ShowCell(FSpread, column, row, grdLS->Cell(column, row));
}

void TfrmMain::grdLSMouseMove() {
    if (const std::optional<engine::Mode> mode = ChosenMode())
        SetHint(grdLS, tr(LookOf(*mode).gridHint));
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

// ---- The fields and groups ----------------------------------------------

NumericEdit* TfrmMain::Field(Edit edit) const {
    switch (edit) {
        case Edit::Loan:
            return edtLoan;
        case Edit::Interest:
            return edtInterest;
        case Edit::Term:
            return edtTerm;
        case Edit::Payment:
            return edtPayment;
        case Edit::TotalPaid:
            return edtTotalPaid;
        case Edit::InterestPaid:
            return edtInterestPaid;
    }
    return nullptr;
}

RadioGroup* TfrmMain::GroupOf(engine::Group group) const {
    switch (group) {
        case Group::Calculate:
            return rgCalculate;
        case Group::Loan:
            return rgLoan;
        case Group::Interest:
            return rgInterest;
        case Group::Payments:
            return rgPayments;
    }
    return nullptr;
}

int TfrmMain::ItemIndex(engine::Group group) const {
    return GroupOf(group)->ItemIndex();
}

std::optional<engine::Mode> TfrmMain::ChosenMode() const {
    return engine::ModeOfIndex(ItemIndex(Group::Calculate));
}

// ---- What the printed chart reads --------------------------------------------------

QString TfrmMain::CellText(int column, int row) const {
    return grdLS->Cell(column, row);
}

int TfrmMain::RowCount() const {
    return grdLS->rowCount();
}
