#include "ui/Schedule.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Fonts.h"
#include "export/ErrorTexts.h"
#include "export/ScheduleCsv.h"
#include "export/ScheduleTable.h"
#include "print/Qrchart.h"
#include "print/SchedulePages.h"
#include "ui/BalanceChartView.h"
#include "ui/ExportFile.h"
#include "ui/Hint.h"
#include "ui/InformationBox.h"
#include "widgets/ErrorHook.h"
#include "widgets/WindowPlacement.h"

namespace {

const char kEmptyCell[] = QT_TRANSLATE_NOOP(
    "TfrmSchedule", "This cell holds no result: the last calculation did not reach it.");
// The window speaks the user's language.
constexpr exporting::Wording kWording = exporting::Wording::Translated;
const QColor kSubtotalColor(0xee, 0xee, 0xcc);
// Amounts an input takes: below the ten trillion a schedule can hold.
constexpr double kLargestExtra = 999999999999.99;

engine::Date EngineDate(QDate date) {
    return engine::Date{std::chrono::year(date.year()),
                        std::chrono::month(static_cast<unsigned>(date.month())),
                        std::chrono::day(static_cast<unsigned>(date.day()))};
}

QString PlanErrorLabel(engine::PlanError::Input input) {
    switch (input) {
        case engine::PlanError::Input::FirstPayment:
            return TfrmSchedule::tr("First payment");
        case engine::PlanError::Input::MonthlyExtra:
            return TfrmSchedule::tr("Extra each month");
        case engine::PlanError::Input::MonthlyExtraFrom:
            return TfrmSchedule::tr("From month");
        case engine::PlanError::Input::OneOff:
            break;
    }
    return TfrmSchedule::tr("One-off extras");
}

// A one-off row whose month the window cannot read, said in the user's words;
// the plan never reaches the engine.
class UnreadableOneOff : public std::runtime_error {
public:
    explicit UnreadableOneOff(QString message)
        : std::runtime_error("unreadable one-off extra"), message(std::move(message)) {}
    QString message;
};

QTableWidget* CompactTable(const QStringList& header, const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(header.size()), parent);
    table->setHorizontalHeaderLabels(header);
    table->setAccessibleName(name);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setTabKeyNavigation(false);
    return table;
}

// The label of an input, its mnemonic bound to it.
QLabel* InputLabel(const QString& text, QWidget* input, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(input);
    return label;
}

}  // namespace

TfrmSchedule::TfrmSchedule(TQRPaymentChart& chart, const engine::RegionalSettings& rs,
                           QWidget* parent)
    : QDialog(parent, widgets::kResizableDialogFlags), FChart(chart), FRegional(rs) {
    setObjectName(QStringLiteral("frmSchedule"));
    setWindowTitle(tr("Repayment Schedule"));
    setFont(ArialFont(12));
    resize(960, 760);

    lblLoan = new QLabel(this);
    lblLoan->setFont(ArialFont(13, QFont::Bold));
    QLayout* inputs = MakePlanInputs();
    QWidget* oneOffs = MakeOneOffs();
    lblPlanError = new QLabel(this);
    lblPlanError->setObjectName(QStringLiteral("lblPlanError"));
    lblPlanError->setWordWrap(true);
    lblPlanError->setStyleSheet(QStringLiteral("color: #b00000"));
    lblPlanError->hide();

    tabResults = new QTabWidget(this);
    chtBalance = new BalanceChartView(tabResults);
    MakeWhatIf();

    grdSchedule = new QTableWidget(0, 0, tabResults);
    grdSchedule->setObjectName(QStringLiteral("grdSchedule"));
    grdSchedule->setAccessibleName(tr("Repayment Schedule"));
    grdSchedule->verticalHeader()->hide();
    grdSchedule->verticalHeader()->setDefaultSectionSize(grdSchedule->fontMetrics().height() + 6);
    grdSchedule->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdSchedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSchedule->setTabKeyNavigation(false);

    // The results share one place, a tab each, so that each has room at any size.
    tabResults->addTab(grdSchedule, tr("&Schedule"));
    tabResults->addTab(chtBalance, tr("C&hart"));
    tabResults->addTab(grdWhatIf, tr("&What if"));

    lblTotals = new QLabel(this);
    lblTotals->setFont(ArialFont(12, QFont::Bold));
    lblTotals->setWordWrap(true);
    lblTotals->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblPayoff = new QLabel(this);
    lblPayoff->setObjectName(QStringLiteral("lblPayoff"));
    lblPayoff->setFont(ArialFont(12, QFont::Bold));
    lblPayoff->setWordWrap(true);
    lblPayoff->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblNote = new QLabel(this);
    lblNote->setWordWrap(true);
    lblNote->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    chkYearly = new QCheckBox(tr("&Yearly subtotals"), this);
    chkYearly->setAccessibleName(tr("Yearly subtotals"));
    connect(chkYearly, &QCheckBox::toggled, this,
            widgets::Guarded(this, &TfrmSchedule::chkYearlyClick));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkYearly);
    buttons->addStretch();
    btnCopy = AddButton(tr("&Copy"), &TfrmSchedule::btnCopyClick);
    btnExport = AddButton(tr("&Export CSV..."), &TfrmSchedule::btnExportClick);
    btnPrint = AddButton(tr("&Print..."), &TfrmSchedule::btnPrintClick);
    btnClose = AddButton(tr("Close"), &TfrmSchedule::btnCloseClick);
    for (QPushButton* button : {btnCopy, btnExport, btnPrint, btnClose}) buttons->addWidget(button);

    auto* plan = new QHBoxLayout;
    plan->addLayout(inputs);
    plan->addWidget(oneOffs, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblLoan);
    layout->addLayout(plan);
    layout->addWidget(lblPlanError);
    layout->addWidget(tabResults, 1);
    layout->addWidget(lblTotals);
    layout->addWidget(lblPayoff);
    layout->addWidget(lblNote);
    layout->addLayout(buttons);
    NameControls();
}

// The controls whose names were not given where they were made.
void TfrmSchedule::NameControls() {
    const std::pair<QObject*, const char*> controls[] = {{lblLoan, "lblLoan"},
                                                         {tabResults, "tabResults"},
                                                         {chtBalance, "chtBalance"},
                                                         {lblTotals, "lblTotals"},
                                                         {lblNote, "lblNote"},
                                                         {chkYearly, "chkYearly"},
                                                         {btnAddOneOff, "btnAddOneOff"},
                                                         {btnRemoveOneOff, "btnRemoveOneOff"},
                                                         {btnCopy, "btnCopy"},
                                                         {btnExport, "btnExport"},
                                                         {btnPrint, "btnPrint"},
                                                         {btnClose, "btnClose"}};
    for (const auto& [control, name] : controls) control->setObjectName(QLatin1String(name));
}

QLayout* TfrmSchedule::MakePlanInputs() {
    const auto recalculate = widgets::Guarded(this, &TfrmSchedule::Recalculate);
    dteFirstPayment = new QDateEdit(this);
    dteFirstPayment->setObjectName(QStringLiteral("dteFirstPayment"));
    dteFirstPayment->setAccessibleName(tr("First payment date"));
    dteFirstPayment->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dteFirstPayment->setDateRange(QDate(1, 1, 1), QDate(9899, 12, 31));
    dteFirstPayment->setCalendarPopup(true);
    const QDate today = QDate::currentDate();
    dteFirstPayment->setDate(QDate(today.year(), today.month(), 1).addMonths(1));
    SetHint(dteFirstPayment, tr("Date of the first payment|The date of the first payment; later "
                                "payments fall on the same day of each month, or on the last day "
                                "of a shorter month."));
    connect(dteFirstPayment, &QDateEdit::dateChanged, this, recalculate);

    edtExtra = new QDoubleSpinBox(this);
    edtExtra->setObjectName(QStringLiteral("edtExtra"));
    edtExtra->setAccessibleName(tr("Extra each month"));
    edtExtra->setRange(0, kLargestExtra);
    edtExtra->setDecimals(2);
    edtExtra->setGroupSeparatorShown(true);
    SetHint(edtExtra, tr("Extra paid each month|The amount paid to the balance each "
                         "month beyond the regular payment."));
    connect(edtExtra, &QDoubleSpinBox::valueChanged, this, recalculate);

    spnExtraFrom = new QSpinBox(this);
    spnExtraFrom->setObjectName(QStringLiteral("spnExtraFrom"));
    spnExtraFrom->setAccessibleName(tr("Extra from month"));
    spnExtraFrom->setRange(1, engine::kMaxScheduleMonths);
    SetHint(spnExtraFrom, tr("First month of the extra|The month whose payment "
                             "first carries the extra each month."));
    connect(spnExtraFrom, &QSpinBox::valueChanged, this, recalculate);

    cmbAfterOneOff = new QComboBox(this);
    cmbAfterOneOff->setObjectName(QStringLiteral("cmbAfterOneOff"));
    cmbAfterOneOff->setAccessibleName(tr("After a one-off payment"));
    cmbAfterOneOff->addItem(AfterOneOffText(engine::AfterOneOff::KeepPayment));
    cmbAfterOneOff->addItem(AfterOneOffText(engine::AfterOneOff::KeepTerm));
    SetHint(cmbAfterOneOff, tr("What a one-off payment changes|After a one-off extra payment, keep "
                               "the payment and finish sooner, or keep the term and lower the "
                               "payment."));
    connect(cmbAfterOneOff, &QComboBox::currentIndexChanged, this, recalculate);

    auto* grid = new QGridLayout;
    grid->addWidget(InputLabel(tr("&First payment:"), dteFirstPayment, this), 0, 0);
    grid->addWidget(dteFirstPayment, 0, 1, 1, 3);
    grid->addWidget(InputLabel(tr("E&xtra each month:"), edtExtra, this), 1, 0);
    grid->addWidget(edtExtra, 1, 1);
    grid->addWidget(InputLabel(tr("f&rom month"), spnExtraFrom, this), 1, 2);
    grid->addWidget(spnExtraFrom, 1, 3);
    grid->addWidget(InputLabel(tr("&After a one-off:"), cmbAfterOneOff, this), 2, 0);
    grid->addWidget(cmbAfterOneOff, 2, 1, 1, 3);
    grid->setRowStretch(3, 1);
    return grid;
}

QWidget* TfrmSchedule::MakeOneOffs() {
    auto* box = new QWidget(this);
    grdOneOffs =
        CompactTable({tr("Month or date"), tr("Amount")}, tr("One-off extra payments"), box);
    grdOneOffs->setObjectName(QStringLiteral("grdOneOffs"));
    const int rowHeight = grdOneOffs->verticalHeader()->defaultSectionSize();
    const int headerHeight = grdOneOffs->horizontalHeader()->sizeHint().height() + 4;
    grdOneOffs->setMinimumHeight(2 * rowHeight + headerHeight);
    // The plan's inputs take no more height than they need; the schedule takes the rest.
    grdOneOffs->setMaximumHeight(4 * rowHeight + headerHeight);
    SetHint(grdOneOffs, tr("One-off extra payments|Each row: the month number or "
                           "the date (YYYY-MM-DD) of a one-off extra payment, and "
                           "its amount."));
    connect(grdOneOffs, &QTableWidget::itemChanged, this,
            widgets::Guarded(this, &TfrmSchedule::Recalculate));
    btnAddOneOff = AddButton(tr("A&dd"), &TfrmSchedule::btnAddOneOffClick);
    btnAddOneOff->setAccessibleName(tr("Add one-off extra"));
    SetHint(btnAddOneOff, tr("Add a one-off extra payment"));
    btnRemoveOneOff = AddButton(tr("Re&move"), &TfrmSchedule::btnRemoveOneOffClick);
    btnRemoveOneOff->setAccessibleName(tr("Remove one-off extra"));
    SetHint(btnRemoveOneOff, tr("Remove the chosen one-off extra payment"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnAddOneOff);
    buttons->addWidget(btnRemoveOneOff);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdOneOffs, 1);
    layout->addLayout(buttons);
    return box;
}

void TfrmSchedule::MakeWhatIf() {
    grdWhatIf = CompactTable({tr("Extra each month"), tr("Payoff"), tr("Term"),
                              tr("Total interest"), tr("Interest saved")},
                             tr("What if"), tabResults);
    grdWhatIf->setObjectName(QStringLiteral("grdWhatIf"));
    // Each column as wide as its heading and figures, the last taking what is left.
    grdWhatIf->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdWhatIf->horizontalHeader()->setStretchLastSection(true);
    grdWhatIf->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdWhatIf->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdWhatIf->setSelectionMode(QAbstractItemView::SingleSelection);
    SetHint(grdWhatIf, tr("What each extra a month would save|Click a row, or press Enter on "
                          "it, to pay its extra each month."));
    connect(grdWhatIf, &QTableWidget::cellClicked, this,
            widgets::Guarded(this, &TfrmSchedule::grdWhatIfClick));
    // Enter on a row applies it as a click does.
    connect(grdWhatIf, &QTableWidget::activated, this,
            [this](const QModelIndex& index) {
                widgets::Guarded(this, &TfrmSchedule::grdWhatIfClick)(index.row(), index.column());
            });
}

QPushButton* TfrmSchedule::AddButton(const QString& caption, void (TfrmSchedule::*handler)()) {
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    // Named without the access-key mark and the dots, as a screen reader says it.
    button->setAccessibleName(
        QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    connect(button, &QPushButton::clicked, this, widgets::Guarded(this, handler));
    return button;
}

void TfrmSchedule::ShowCell(const engine::Spread& spread, int column, int row,
                            const QString& cellText) {
    if (cellText.trimmed().isEmpty() || !engine::Reached(spread, {column, row})) {
        ShowInformation(tr(kEmptyCell));
        return;
    }
    try {
        ShowLoan(engine::CellLoan(spread, column, row));
    } catch (const engine::NotRepaidError& error) {
        ShowInformation(exporting::NotRepaidText(error.reason(), kWording));
    }
}

void TfrmSchedule::ShowLoan(const engine::SpreadLoan& loan) {
    const engine::ScheduleLoan rounded = engine::RoundedLoan(loan);
    // The loan alone first: one that is never repaid leaves the window as it was.
    engine::ExtraPlan dated;
    dated.firstPayment = EngineDate(dteFirstPayment->date());
    FPlanned = engine::MakePlannedSchedule(rounded, dated);
    FPlan = dated;
    FLoan = loan;
    FScheduleLoan = rounded;
    lblLoan->setText(ScheduleLoanText(FPlanned.schedule, FRegional));
    Recalculate();
    // Each showing fits the screen again, keeping the size the user gave it as far as it fits.
    if (!isVisible())
        widgets::CentreOnScreen(*this,
                                parentWidget() != nullptr ? parentWidget()->screen() : nullptr);
    show();
    raise();
    activateWindow();
    grdSchedule->setFocus();
}

void TfrmSchedule::Recalculate() {
    if (FScheduleLoan.months == 0) return;  // no loan shown yet
    FPlanProblem.clear();
    try {
        const engine::ExtraPlan plan = PlanOfInputs();
        FPlanned = engine::MakePlannedSchedule(FScheduleLoan, plan);
        FWhatIf = engine::WhatIfTable(FScheduleLoan, plan);
        FPlan = plan;
    } catch (const engine::PlanError& error) {
        FPlanProblem = PlanErrorLabel(error.input) + QStringLiteral(": ") +
                       exporting::PlanErrorText(error, kWording);
    } catch (const UnreadableOneOff& error) {
        FPlanProblem =
            PlanErrorLabel(engine::PlanError::Input::OneOff) + QStringLiteral(": ") + error.message;
    }
    lblPlanError->setText(FPlanProblem);
    lblPlanError->setVisible(!FPlanProblem.isEmpty());
    if (FPlanProblem.isEmpty())
        ShowPlanned();
    else
        ShowNotCalculated();
    AllowOutput();
}

// Nothing of an earlier plan may stand beside inputs that make none.
void TfrmSchedule::ShowNotCalculated() {
    FPlanned = {};
    FPlan = {};
    FWhatIf.clear();
    const QString notCalculated = tr("Not calculated: correct the input named above.");
    chtBalance->ShowNotCalculated(notCalculated);
    grdSchedule->setRowCount(0);
    grdWhatIf->setRowCount(0);
    lblTotals->setText(notCalculated);
    lblPayoff->clear();
    lblPayoff->hide();
    lblNote->clear();
    lblNote->hide();
}

// Copy, Export CSV and Print give out only a schedule that was made from the
// inputs as they stand; while one is invalid, their hint says why they are off.
void TfrmSchedule::AllowOutput() {
    const bool calculated = FPlanProblem.isEmpty();
    const std::pair<QPushButton*, QString> outputs[] = {
        {btnCopy, tr("Copy the schedule|Copies the loan, the table, its totals, the plan and the "
                     "payoff as text with tabs.")},
        {btnExport, tr("Export the schedule|Saves the loan, its plan and the table as a CSV "
                       "file.")},
        {btnPrint, tr("Print the schedule|Shows the schedule's pages in the print preview.")}};
    for (const auto& [button, hint] : outputs) {
        button->setEnabled(calculated);
        SetHint(button, calculated ? hint : NotCalculatedHint());
        button->setAccessibleDescription(calculated ? QString() : NotCalculatedHint());
    }
}

QString TfrmSchedule::NotCalculatedHint() const {
    return tr("No schedule to give out|The schedule is not calculated while an input is "
              "invalid: %1")
        .arg(FPlanProblem);
}

// Says why there is nothing to give out; false when there is.
bool TfrmSchedule::RefusedWhileInvalid() const {
    if (FPlanProblem.isEmpty()) return false;
    ShowInformation(LongHint(NotCalculatedHint()));
    return true;
}

engine::ExtraPlan TfrmSchedule::PlanOfInputs() const {
    engine::ExtraPlan plan;
    plan.firstPayment = EngineDate(dteFirstPayment->date());
    plan.monthlyExtra = engine::AmountInCents(edtExtra->value());
    plan.monthlyExtraFrom = spnExtraFrom->value();
    plan.oneOffs = OneOffsOfInputs(*plan.firstPayment);
    plan.afterOneOff = cmbAfterOneOff->currentIndex() == 0 ? engine::AfterOneOff::KeepPayment
                                                           : engine::AfterOneOff::KeepTerm;
    return plan;
}

// A row's month is a month number, or a date (YYYY-MM-DD) whose payment month it is.
std::vector<engine::OneOffExtra> TfrmSchedule::OneOffsOfInputs(engine::Date firstPayment) const {
    std::vector<engine::OneOffExtra> oneOffs;
    for (int row = 0; row < grdOneOffs->rowCount(); ++row) {
        const QTableWidgetItem* when = grdOneOffs->item(row, 0);
        const QTableWidgetItem* amount = grdOneOffs->item(row, 1);
        const QString text = when != nullptr ? when->text().trimmed() : QString();
        bool isMonth = false;
        int month = text.toInt(&isMonth);
        if (!isMonth) {
            const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
            if (!date.isValid())
                throw UnreadableOneOff(tr("row %1: '%2' is neither a month number "
                                          "nor a date written YYYY-MM-DD.")
                                           .arg(row + 1)
                                           .arg(text));
            month = engine::PaymentMonthOf(firstPayment, EngineDate(date));
        }
        const double value = amount != nullptr ? amount->data(Qt::EditRole).toDouble() : 0;
        oneOffs.push_back({month, engine::AmountInCents(value)});
    }
    return oneOffs;
}

void TfrmSchedule::ShowPlanned() {
    const engine::Schedule& schedule = FPlanned.schedule;
    chtBalance->SetSchedule(FPlanned, FRegional);
    FillTable();
    FillWhatIf();
    lblTotals->setText(FieldsOnOneLine(ScheduleTotalFields(schedule, FRegional, kWording)));
    lblPayoff->setText(FieldsOnOneLine(PayoffFields(FPlanned, FRegional, kWording)));
    lblPayoff->show();
    const QString note = ScheduleTotalNote(schedule, FLoan, FRegional);
    lblNote->setText(note);
    lblNote->setVisible(!note.isEmpty());
}

void TfrmSchedule::FillWhatIf() {
    grdWhatIf->setRowCount(static_cast<int>(FWhatIf.size()));
    for (int r = 0; r < static_cast<int>(FWhatIf.size()); ++r) {
        const engine::WhatIfRow& row = FWhatIf[static_cast<std::size_t>(r)];
        const QString payoff = row.payoffDate ? LongDateText(*row.payoffDate, kWording)
                                              : tr("month %1").arg(row.payoffMonth);
        const QStringList cells{
            QString::fromStdString(engine::MoneyText(row.monthlyExtra, FRegional)), payoff,
            TermText(row.term, kWording),
            QString::fromStdString(engine::MoneyText(row.totalInterest, FRegional)),
            QString::fromStdString(engine::MoneyText(row.interestSaved, FRegional))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignVCenter |
                                   (c == 1 || c == 2 ? Qt::AlignLeft : Qt::AlignRight));
            grdWhatIf->setItem(r, c, item);
        }
    }
}

void TfrmSchedule::grdWhatIfClick(int row, int) {
    if (row < 0 || row >= static_cast<int>(FWhatIf.size())) return;
    edtExtra->setValue(static_cast<double>(FWhatIf[static_cast<std::size_t>(row)].monthlyExtra) /
                       100);
}

void TfrmSchedule::btnAddOneOffClick() {
    const QSignalBlocker quiet(grdOneOffs);
    const int row = grdOneOffs->rowCount();
    grdOneOffs->insertRow(row);
    // A new row pays nothing until its amount is typed: a year after the last month with one.
    const int month =
        std::min(12 * (row + 1), FScheduleLoan.months > 0 ? FScheduleLoan.months : 12);
    grdOneOffs->setItem(row, 0, new QTableWidgetItem(QString::number(month)));
    auto* amount = new QTableWidgetItem;
    amount->setData(Qt::EditRole, 0.0);
    amount->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
    grdOneOffs->setItem(row, 1, amount);
    grdOneOffs->setCurrentCell(row, 1);
    grdOneOffs->setFocus();
    Recalculate();
}

void TfrmSchedule::btnRemoveOneOffClick() {
    const int row = grdOneOffs->currentRow();
    if (row < 0) return;
    grdOneOffs->removeRow(row);
    Recalculate();
}

void TfrmSchedule::FillTable() {
    const std::vector<ScheduleTableRow> rows =
        ScheduleTableRows(FPlanned.schedule, chkYearly->isChecked(), FRegional, kWording);
    const QStringList header = ScheduleTableHeader(FPlan.firstPayment.has_value(), kWording);
    grdSchedule->setColumnCount(static_cast<int>(header.size()));
    grdSchedule->setHorizontalHeaderLabels(header);
    grdSchedule->setRowCount(0);
    grdSchedule->setRowCount(static_cast<int>(rows.size()));
    QFont bold = grdSchedule->font();
    bold.setBold(true);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ScheduleTableRow& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < row.cells.size(); ++c) {
            auto* item = new QTableWidgetItem(row.cells[c]);
            item->setTextAlignment(Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignRight));
            if (row.subtotal) {
                item->setFont(bold);
                item->setBackground(kSubtotalColor);
                // Light text of a dark palette would not read on it.
                item->setForeground(QColor(Qt::black));
            }
            grdSchedule->setItem(r, c, item);
        }
    }
    grdSchedule->setCurrentCell(0, 0);
}

QString TfrmSchedule::CopyText() const {
    QString text = ScheduleLoanText(FPlanned.schedule, FRegional) + QLatin1Char('\n') +
                   ScheduleTabText(FPlanned.schedule, chkYearly->isChecked(), FRegional, kWording) +
                   ScheduleTotalLine(FPlanned.schedule, FRegional) + QLatin1Char('\n');
    std::vector<ScheduleTotalField> fields = PlanFields(FPlan, FRegional);
    for (ScheduleTotalField& field : PayoffFields(FPlanned, FRegional, kWording))
        fields.push_back(field);
    for (const ScheduleTotalField& field : fields)
        text += field.label + QLatin1Char('\t') + field.value + QLatin1Char('\n');
    return text;
}

void TfrmSchedule::btnCopyClick() {
    if (RefusedWhileInvalid()) return;
    QApplication::clipboard()->setText(CopyText());
}

void TfrmSchedule::btnExportClick() {
    if (RefusedWhileInvalid()) return;
    const QString path = AskExportPath(this, tr("Export Schedule"), tr("schedule.csv"));
    if (!path.isEmpty()) ExportCsvTo(path);
}

bool TfrmSchedule::ExportCsvTo(const QString& path) {
    if (RefusedWhileInvalid()) return false;
    return ExportCsv(path, exporting::ScheduleCsv(FPlanned.schedule, FPlan), tr("The schedule"));
}

void TfrmSchedule::btnPrintClick() {
    if (RefusedWhileInvalid()) return;
    FChart.PreviewPages(
        SchedulePages(FPlanned, FPlan, FLoan, chkYearly->isChecked(), FRegional, FChart),
        ScheduleTitle(), this);
}

void TfrmSchedule::chkYearlyClick() {
    FillTable();
}

void TfrmSchedule::btnCloseClick() {
    close();
}
