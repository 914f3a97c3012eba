#include "ui/CalculatorPanel.h"

#include <QLabel>
#include <algorithm>
#include <array>

#include "Fonts.h"
#include "ui/Hint.h"
#include "ui/Main.h"
#include "ui/MainLayout.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/FitToText.h"
#include "widgets/FixedPointEdit.h"
#include "widgets/GrowingColumns.h"
#include "widgets/RadioGroup.h"

using engine::Edit;
using engine::Group;

namespace {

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

// A fixed background takes fixed black text with it: a dark desktop palette
// would give light text on the white or yellow.
void SetBase(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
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

CalculatorPanel::CalculatorPanel(const engine::RegionalSettings& regional, QWidget* client)
    : QFrame(client) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setGeometry(0, kToolBarHeight, kClientWidth, kPanelHeight);
    CreateInputs(regional);
    CreateGroups();
    CreateTotals(regional);
    CreateLabels();
    SetDesignState();
}

QFont CalculatorPanel::FieldFont() {
    return SansSerifFont(11);
}

namespace {

CurrencyEdit* MakeCurrency(const engine::RegionalSettings& regional, QWidget* panel,
                           const char* objectName, const QString& name, QRect place) {
    auto* field = new CurrencyEdit(regional, panel);
    field->setObjectName(QLatin1String(objectName));
    field->setGeometry(place);
    field->setFont(CalculatorPanel::FieldFont());
    field->setAccessibleName(name);
    return field;
}

FixedPointEdit* MakeFixed(const engine::RegionalSettings& regional, QWidget* panel,
                          const char* objectName, int decimals, const QString& name, QRect place) {
    auto* field = new FixedPointEdit(decimals, regional, panel);
    field->setObjectName(QLatin1String(objectName));
    field->setGeometry(place);
    field->setFont(CalculatorPanel::FieldFont());
    field->setAlignment(Qt::AlignCenter);
    field->setAccessibleName(name);
    return field;
}

RadioGroup* MakeGroup(QWidget* panel, const char* objectName, const QStringList& items, int columns,
                      const QString& name, QRect place) {
    auto* group = new RadioGroup(items, columns, panel);
    group->setObjectName(QLatin1String(objectName));
    group->setGeometry(place);
    group->setAccessibleName(name);
    group->SetItemIndex(columns == 1 ? 0 : 3);
    return group;
}

}  // namespace

void CalculatorPanel::CreateInputs(const engine::RegionalSettings& regional) {
    edtLoan = MakeCurrency(regional, this, "edtLoan", TfrmMain::tr("Loan"),
                           {kFieldsLeft, 21, kFieldWidth, 21});
    edtTerm = MakeFixed(regional, this, "edtTerm", 0, TfrmMain::tr("Months"),
                        {kFieldsLeft, 47, kFieldWidth, 21});
    edtInterest = MakeFixed(regional, this, "edtInterest", 3, TfrmMain::tr("Rate"),
                            {kFieldsLeft, 73, kFieldWidth, 21});
    edtPayment = MakeCurrency(regional, this, "edtPayment", TfrmMain::tr("Payment"),
                              {kFieldsLeft, 99, kFieldWidth, 21});
    edtTerm->SetRange(1, 999);
}

void CalculatorPanel::CreateGroups() {
    rgInterest = MakeGroup(
        this, "rgInterest",
        {TfrmMain::tr("1/8's"), TfrmMain::tr("1/4's"), TfrmMain::tr("3/8's"), TfrmMain::tr("1/2's"),
         TfrmMain::tr("5/8's"), TfrmMain::tr("3/4's"), TfrmMain::tr("7/8's"), TfrmMain::tr("1 %")},
        3, TfrmMain::tr("Increment Interest Rates By"), {kRightSlot, 15, kSlotWidth, 78});
    rgLoan =
        MakeGroup(this, "rgLoan",
                  {QStringLiteral("100"), QStringLiteral("250"), QStringLiteral("500"),
                   QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("2500"),
                   QStringLiteral("3000"), QStringLiteral("4000"), QStringLiteral("5000")},
                  3, TfrmMain::tr("Increment Loan Amounts By"), {kLeftSlot, 15, kSlotWidth, 78});
    rgPayments = MakeGroup(this, "rgPayments",
                           {QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("50"),
                            QStringLiteral("75"), QStringLiteral("100"), QStringLiteral("125"),
                            QStringLiteral("150"), QStringLiteral("175"), QStringLiteral("200")},
                           3, TfrmMain::tr("Increment Payments By"), {276, 15, kSlotWidth, 78});
    rgPayments->hide();
    rgCalculate =
        MakeGroup(this, "rgCalculate",
                  {TfrmMain::tr("PMT (P && I)"), TfrmMain::tr("Loans"), TfrmMain::tr("Rates"),
                   TfrmMain::tr("Term (months)")},
                  1, TfrmMain::tr("Calculate"), {kCalculateLeft, 15, kCalculateWidth, 78});
}

void CalculatorPanel::CreateTotals(const engine::RegionalSettings& regional) {
    edtTotalPaid = MakeCurrency(regional, this, "edtTotalPaid", TfrmMain::tr("Total Amount Paid"),
                                {284, 99, 105, 21});
    edtInterestPaid = MakeCurrency(regional, this, "edtInterestPaid", TfrmMain::tr("Interest Paid"),
                                   {496, 99, 105, 21});
}

void CalculatorPanel::CreateLabels() {
    Label1 = AddLabel("Label1", TfrmMain::tr("Loan Variables:"), kFieldsLeft, 2);
    lbl1 = AddRightLabel("lbl1", TfrmMain::tr("Loan"), kFieldLabelsRight, 24);
    lbl2 = AddRightLabel("lbl2", TfrmMain::tr("Months"), kFieldLabelsRight, 50);
    lbl3 = AddRightLabel("lbl3", TfrmMain::tr("Rate"), kFieldLabelsRight, 76);
    Label2 = AddRightLabel("Label2", TfrmMain::tr("Payment"), kFieldLabelsRight, 102);
    Label7 = AddLabel("Label7", TfrmMain::tr("Calculate:"), kCalculateLeft, 2);
    lblLeft = AddLabel("lblLeft", TfrmMain::tr("Increment Loan Amounts By:"), kLeftSlot, 2);
    lblRight = AddLabel("lblRight", TfrmMain::tr("Increment Interest Rates By:"), kRightSlot, 2);
    Label3 = AddRightLabel("Label3", TfrmMain::tr("Total Amount Paid"), 280, 102);
    Label4 = AddRightLabel("Label4", TfrmMain::tr("Interest Paid"), 491, 102);
}

QLabel* CalculatorPanel::AddLabel(const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widgets::FitToText(*label);
    label->move(left, top);
    return label;
}

QLabel* CalculatorPanel::AddRightLabel(const char* name, const QString& text, int right, int top) {
    auto* label = AddLabel(name, text, 0, top);
    label->move(right - label->width(), top);
    return label;
}

// The payment field yellow and out of the Tab order but still editable.
void CalculatorPanel::SetDesignState() {
    for (const Edit edit : {Edit::Loan, Edit::Term, Edit::Interest})
        SetBase(Field(edit), kInputColor);
    for (NumericEdit* field :
         {Field(Edit::Payment), Field(Edit::TotalPaid), Field(Edit::InterestPaid)}) {
        SetBase(field, kCalculatedColor);
        field->setFocusPolicy(Qt::ClickFocus);
    }
    edtTotalPaid->setReadOnly(true);
    edtInterestPaid->setReadOnly(true);
    const engine::InputValues defaults;
    for (const Edit edit : {Edit::Loan, Edit::Term, Edit::Interest})
        Field(edit)->SetValue(engine::InputValue(defaults, edit));
    SetHint(edtLoan, TfrmMain::tr(" Enter the amount of the loan"));
    SetHint(edtTerm, TfrmMain::tr("Enter the term of the loan in months"));
    SetHint(edtInterest, TfrmMain::tr(" Enter the interest rate"));
    SetHint(edtPayment, TfrmMain::tr("Calculated payment amount"));
    SetHint(rgCalculate, TfrmMain::tr(" Click the radio button of the variable to be "
                                      "calculated and displayed in the grid."));
    SetHint(rgLoan, TfrmMain::tr(" Click the radio button of the loan amount increment to use "
                                 "for calculations"));
    SetHint(rgPayments, TfrmMain::tr(" Click the radio button of the payment increment to use "
                                     "for calculations"));
    SetHint(rgInterest, TfrmMain::tr(" Click the radio button of the interest rate increment to "
                                     "use for calculations"));
    SetHint(edtTotalPaid, TfrmMain::tr("Total Amount Paid (Payment * Term)"));
    SetHint(edtInterestPaid, TfrmMain::tr("Total Interest Paid (Total Amount Paid - Loan Amount)"));
}

namespace {

int WidestText(QWidget& widget, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, widgets::TextWidth(widget, text));
    return widest;
}

}  // namespace

int CalculatorPanel::FitToTexts() {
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
    const int growth = columns.Growth();
    if (growth == 0) return 0;

    for (QLabel* label : {lbl1, lbl2, lbl3, Label2, Label3, Label4})
        label->move(columns.X(label->x() + label->width()) - label->width(), label->y());
    for (QLabel* label : {Label1, Label7, lblLeft, lblRight})
        label->move(columns.X(label->x()), label->y());
    for (QWidget* control : std::initializer_list<QWidget*>{
             edtLoan, edtTerm, edtInterest, edtPayment, rgCalculate, rgLoan, rgInterest, rgPayments,
             edtTotalPaid, edtInterestPaid})
        control->setGeometry(columns.Place(control->geometry()));
    resize(width() + growth, height());
    return growth;
}

void CalculatorPanel::ApplyLayout(engine::Mode mode) {
    const engine::ModeDescription& described = engine::Describe(mode);
    for (const FieldHints& hints : kFieldHints) {
        NumericEdit* field = Field(hints.edit);
        const bool calculated = hints.edit == described.calculated;
        SetBase(field, calculated ? kCalculatedColor : kInputColor);
        field->setReadOnly(calculated);
        field->setFocusPolicy(calculated ? Qt::ClickFocus : Qt::StrongFocus);
        SetHint(field, TfrmMain::tr(calculated ? hints.calculated : hints.input));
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
}

void CalculatorPanel::ShowInputs(const engine::InputValues& values) {
    for (const Edit edit : {Edit::Loan, Edit::Interest, Edit::Term, Edit::Payment})
        Field(edit)->SetValue(engine::InputValue(values, edit));
}

void CalculatorPanel::ShowSummary(const engine::Spread& spread) {
    Field(engine::Describe(spread.inputs.mode).calculated)->SetValue(spread.result);
    edtTotalPaid->SetValue(spread.totalPaid);
    edtInterestPaid->SetValue(spread.interestPaid);
}

NumericEdit* CalculatorPanel::Field(Edit edit) const {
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

RadioGroup* CalculatorPanel::GroupOf(Group group) const {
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

int CalculatorPanel::ItemIndex(Group group) const {
    return GroupOf(group)->ItemIndex();
}

std::optional<engine::Mode> CalculatorPanel::ChosenMode() const {
    return engine::ModeOfIndex(ItemIndex(Group::Calculate));
}
