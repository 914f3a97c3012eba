#include "ui/Compare.h"

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>
#include <limits>

#include "Fonts.h"
#include "export/ErrorTexts.h"
#include "export/OfferName.h"
#include "export/OfferTable.h"
#include "print/OfferPage.h"
#include "print/Preview.h"
#include "print/Qrchart.h"
#include "ui/ExportFile.h"
#include "ui/Hint.h"
#include "ui/HintTracker.h"
#include "ui/Main.h"
#include "ui/OfferChartView.h"
#include "widgets/ErrorHook.h"
#include "widgets/WindowPlacement.h"

namespace {

const std::array<const char*, 4> kNames = {"A", "B", "C", "D"};
// The fields take any number: the engine alone decides which it can work
// with, so a value from the main window, or one typed, shows as it is beside
// the engine's reason.
constexpr double kAnyNumber = std::numeric_limits<double>::max();
constexpr int kAnyWholeNumber = std::numeric_limits<int>::max();
constexpr double kRateCut = 0.25;
constexpr double kPoint = 1;

// Grid rows: the heading, the seven inputs, the results, the Remove buttons.
constexpr int kInputRows = 7;
constexpr int kFirstResultRow = 1 + kInputRows;
constexpr int kRemoveRow = kFirstResultRow + TfrmCompare::kResults;

const std::array<const char*, kInputRows> kInputLabels = {
    QT_TRANSLATE_NOOP("TfrmCompare", "Name"),
    QT_TRANSLATE_NOOP("TfrmCompare", "Loan amount"),
    QT_TRANSLATE_NOOP("TfrmCompare", "Annual rate (%)"),
    QT_TRANSLATE_NOOP("TfrmCompare", "Term (months)"),
    QT_TRANSLATE_NOOP("TfrmCompare", "Points (%)"),
    QT_TRANSLATE_NOOP("TfrmCompare", "Closing fees"),
    QT_TRANSLATE_NOOP("TfrmCompare", "Financed fees")};
// The last row, the cheapest mark, goes without a label.
const std::array<const char*, TfrmCompare::kResults> kResultLabels = {
    QT_TRANSLATE_NOOP("TfrmCompare", "Payment"),
    QT_TRANSLATE_NOOP("TfrmCompare", "Total paid"),
    QT_TRANSLATE_NOOP("TfrmCompare", "Total interest"),
    QT_TRANSLATE_NOOP("TfrmCompare", "At closing"),
    QT_TRANSLATE_NOOP("TfrmCompare", "APR"),
    QT_TRANSLATE_NOOP("TfrmCompare", "Effective rate"),
    QT_TRANSLATE_NOOP("TfrmCompare", "Cost over horizon"),
    QT_TRANSLATE_NOOP("TfrmCompare", "Break-even vs. %1"),
    ""};

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString HtmlTable(const std::vector<std::vector<std::string>>& rows) {
    QString html = QStringLiteral("<table border=\"1\">\n");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        html += QStringLiteral("<tr>");
        for (const std::string& cell : rows[r])
            html += QStringLiteral("<%1>%2</%1>")
                        .arg(r == 0 ? QStringLiteral("th") : QStringLiteral("td"),
                             Text(cell).toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString HtmlParagraph(const QString& text) {
    return QStringLiteral("<p>%1</p>\n").arg(text.toHtmlEscaped());
}

QLabel* RowLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(ArialFont(12, QFont::Bold));
    return label;
}

QString Counted(int count, const QString& one, const QString& many) {
    return (count == 1 ? one : many).arg(count);
}

}  // namespace

TfrmCompare::TfrmCompare(TQRPaymentChart& chart, const engine::RegionalSettings& rs,
                         QWidget* parent)
    : QDialog(parent, widgets::kResizableDialogFlags), FChart(chart), FRegional(rs) {
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(tr("Compare Offers"));
    setFont(ArialFont(12));
    resize(900, 860);

    // At twice the size the results lie below the window's edge: the area
    // takes the keyboard focus in its turn, and the arrow and page keys scroll it.
    FOffersArea = new QScrollArea(this);
    FOffersArea->setObjectName(QStringLiteral("scrOffers"));
    FOffersArea->setAccessibleName(tr("Offers and results"));
    FOffersArea->setFocusPolicy(Qt::StrongFocus);
    // The frame shows where the keys go; the style draws none around a scroll area.
    FOffersArea->setStyleSheet(
        QStringLiteral("QScrollArea:focus { border: 2px solid palette(highlight); }"));
    FOffersArea->setWidgetResizable(true);
    FOffersArea->setWidget(MakeInputs());
    chtOffers = new OfferChartView(this);
    chtOffers->setMinimumHeight(120);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setStyleSheet(QStringLiteral("color: #b00000"));
    lblCheapest = new QLabel(this);
    lblCheapest->setObjectName(QStringLiteral("lblCheapest"));
    lblCheapest->setWordWrap(true);
    lblCheapest->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QHBoxLayout;
    btnAdd = AddButton(tr("&Add Offer"), tr("Add an offer|Add an offer to compare, up to four"),
                       &TfrmCompare::btnAddClick);
    buttons->addWidget(btnAdd);
    buttons->addStretch();
    btnCopy = AddButton(tr("&Copy"),
                        tr("Copy the results|Copy the results to the clipboard, "
                           "for a spreadsheet or a word processor"),
                        &TfrmCompare::btnCopyClick);
    btnExport =
        AddButton(tr("&Export CSV..."), tr("Export the results|Save the results as a CSV file"),
                  &TfrmCompare::btnExportClick);
    btnPrint = AddButton(tr("&Print..."),
                         tr("Print the comparison|Preview and print the results "
                            "and the chart on one page"),
                         &TfrmCompare::btnPrintClick);
    btnClose = AddButton(tr("Close"), tr("Close this window"), &TfrmCompare::btnCloseClick);
    for (QPushButton* button : {btnCopy, btnExport, btnPrint, btnClose}) buttons->addWidget(button);

    stbHint = new QStatusBar(this);
    stbHint->setSizeGripEnabled(false);
    auto* hints = new HintTracker(this);
    connect(hints, &HintTracker::HintChanged, this, [this](const QString& hint) {
        if (isActiveWindow() || !isVisible()) stbHint->showMessage(LongHint(hint));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeHorizon());
    layout->addWidget(FOffersArea, 3);
    layout->addWidget(lblCheapest);
    layout->addWidget(lblMessage);
    layout->addWidget(chtOffers, 2);
    layout->addLayout(buttons);
    layout->addWidget(stbHint);
}

QWidget* TfrmCompare::MakeHorizon() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    edtHorizonYears = new QSpinBox(box);
    edtHorizonYears->setObjectName(QStringLiteral("edtHorizonYears"));
    edtHorizonYears->setRange(0, engine::kMaxHorizonMonths / 12);
    edtHorizonYears->setSuffix(tr(" years"));
    edtHorizonMonths = new QSpinBox(box);
    edtHorizonMonths->setObjectName(QStringLiteral("edtHorizonMonths"));
    edtHorizonMonths->setRange(0, 11);
    edtHorizonMonths->setSuffix(tr(" months"));
    const QString hint =
        tr("How long you keep the loan|How long you expect to keep the loan before repaying or "
           "refinancing it; the costs are compared over this time");
    auto* label = new QLabel(tr("&Horizon:"), box);
    label->setBuddy(edtHorizonYears);
    row->addWidget(label);
    for (QSpinBox* edit : {edtHorizonYears, edtHorizonMonths}) {
        SetHint(edit, hint);
        row->addWidget(edit);
        connect(edit, &QSpinBox::valueChanged, this, widgets::Guarded([this] {
                    FHorizonChosen = true;
                    InputChanged();
                }));
    }
    edtHorizonYears->setAccessibleName(tr("Horizon years"));
    edtHorizonMonths->setAccessibleName(tr("Horizon months"));
    row->addStretch();
    return box;
}

QWidget* TfrmCompare::MakeInputs() {
    FInputs = new QWidget;
    FGrid = new QGridLayout(FInputs);
    for (int row = 0; row < kInputRows; ++row)
        FGrid->addWidget(RowLabel(tr(kInputLabels.at(row)), FInputs), row + 1, 0);
    for (int result = 0; result < kResults; ++result)
        FGrid->addWidget(FResultTitles.at(result) = RowLabel(QString(), FInputs),
                         kFirstResultRow + result, 0);
    FGrid->setRowMinimumHeight(kFirstResultRow, 0);
    FGrid->setRowStretch(kRemoveRow + 1, 1);
    return FInputs;
}

QPushButton* TfrmCompare::AddButton(const QString& caption, const QString& hint,
                                    void (TfrmCompare::*handler)()) {
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    // Named without the access-key mark and the dots, as a screen reader says it.
    button->setAccessibleName(
        QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    SetHint(button, hint);
    connect(button, &QPushButton::clicked, this, widgets::Guarded(this, handler));
    return button;
}

std::vector<QWidget*> TfrmCompare::WidgetsOf(const Column& column) {
    std::vector<QWidget*> widgets = {column.heading,     column.name,         column.loan,
                                     column.rate,        column.months,       column.points,
                                     column.closingFees, column.financedFees, column.remove};
    widgets.insert(widgets.end(), column.results.begin(), column.results.end());
    return widgets;
}

// An offer goes by the name typed for it; without one, by its place's letter.
QString TfrmCompare::OfferName(std::size_t index) const {
    const QString typed = FColumns.at(index).name->text().trimmed();
    return typed.isEmpty() ? QString::fromLatin1(kNames.at(index)) : typed;
}

QString TfrmCompare::ResultTitle(int result) const {
    const QString title = tr(kResultLabels.at(result));
    return result == BreakEven ? title.arg(OfferName(0)) : title;
}

// Every text that names an offer follows its name, so an offer keeps its name
// wherever a removal moves it.
void TfrmCompare::NameOffers() {
    for (int result = 0; result < kResults; ++result)
        FResultTitles.at(result)->setText(ResultTitle(result));
    for (std::size_t i = 0; i < FColumns.size(); ++i) {
        Column& column = FColumns[i];
        const QString name = OfferName(i);
        column.heading->setText(tr("Offer %1").arg(name));
        const std::array<QWidget*, kInputRows> inputs = {
            column.name,   column.loan,        column.rate,        column.months,
            column.points, column.closingFees, column.financedFees};
        for (int row = 0; row < kInputRows; ++row)
            inputs.at(row)->setAccessibleName(tr("Offer %1 ").arg(name) + tr(kInputLabels.at(row)));
        column.remove->setAccessibleName(tr("Remove offer %1").arg(name));
    }
}

// A screen reader hears a result as its row's title and its value; the
// cheapest mark says in words which offer it marks.
void TfrmCompare::ShowResult(std::size_t offer, Result result, const QString& value) {
    QLabel* label = FColumns.at(offer).results.at(result);
    label->setText(value);
    const QString name = OfferName(offer);
    if (result == Cheapest) {
        label->setAccessibleName(
            value.isEmpty() ? QString() : tr("Offer %1: cheapest over the horizon").arg(name));
        return;
    }
    const QString title = tr("Offer %1 ").arg(name) + ResultTitle(result);
    label->setAccessibleName(value.isEmpty() ? title : QStringLiteral("%1: %2").arg(title, value));
}

QDoubleSpinBox* TfrmCompare::MakeAmount(const QString& hint, int decimals) {
    auto* edit = new QDoubleSpinBox(FInputs);
    edit->setDecimals(decimals);
    edit->setRange(-kAnyNumber, kAnyNumber);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setAlignment(Qt::AlignRight);
    edit->setGroupSeparatorShown(true);
    SetHint(edit, hint);
    connect(edit, &QDoubleSpinBox::valueChanged, this,
            widgets::Guarded([this] { InputChanged(); }));
    return edit;
}

void TfrmCompare::AddColumn(const engine::Offer& offer) {
    Column column;
    column.heading = RowLabel(QString(), FInputs);
    column.name = new QLineEdit(FInputs);
    column.name->setValidator(
        new QRegularExpressionValidator(exporting::OfferNamePattern(), column.name));
    SetHint(column.name, tr("The offer's name|A name for this offer, such as the lender's"));
    connect(column.name, &QLineEdit::textChanged, this,
            widgets::Guarded([this] { InputChanged(); }));
    column.loan = MakeAmount(tr("Loan amount|The amount this lender lends you"), 2);
    column.rate = MakeAmount(
        tr("Annual interest rate|The annual interest rate the lender quotes, in percent"), 3);
    column.months = new QSpinBox(FInputs);
    column.months->setRange(-kAnyWholeNumber, kAnyWholeNumber);
    column.months->setButtonSymbols(QAbstractSpinBox::NoButtons);
    column.months->setAlignment(Qt::AlignRight);
    SetHint(column.months,
            tr("Term|The number of monthly payments, 1 to %1").arg(engine::kMaxOfferMonths));
    connect(column.months, &QSpinBox::valueChanged, this,
            widgets::Guarded([this] { InputChanged(); }));
    column.points =
        MakeAmount(tr("Points|Points in percent of the loan amount, paid at closing"), 3);
    column.closingFees = MakeAmount(tr("Closing fees|Fees you pay in cash at closing"), 2);
    column.financedFees =
        MakeAmount(tr("Financed fees|Fees added to the loan: you owe them with it and pay "
                      "interest on them"),
                   2);
    for (int result = 0; result < kResults; ++result) {
        auto* label = new QLabel(FInputs);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column.results.at(result) = label;
    }
    column.remove = new QPushButton(tr("Remove"), FInputs);
    column.remove->setAutoDefault(false);
    SetHint(column.remove, tr("Remove this offer|Remove this offer from the comparison"));
    connect(column.remove, &QPushButton::clicked, this,
            widgets::Guarded([this, remove = column.remove] {
                for (std::size_t i = 0; i < FColumns.size(); ++i)
                    if (FColumns[i].remove == remove) RemoveOffer(i);
            }));
    FColumns.push_back(column);
    SetOffer(FColumns.size() - 1, offer);
}

// Lays the columns out left to right, the Tab order following them: the area
// that holds the offers (where the arrow and page keys scroll), each offer's
// inputs, the Remove buttons, then the window's buttons.
void TfrmCompare::PlaceColumns() {
    setTabOrder(edtHorizonMonths, FOffersArea);
    QWidget* previous = FOffersArea;
    for (std::size_t i = 0; i < FColumns.size(); ++i) {
        Column& column = FColumns[i];
        const int at = static_cast<int>(i) + 1;
        const std::array<QWidget*, kInputRows> inputs = {
            column.name,   column.loan,        column.rate,        column.months,
            column.points, column.closingFees, column.financedFees};
        FGrid->addWidget(column.heading, 0, at, Qt::AlignHCenter);
        for (int row = 0; row < kInputRows; ++row) {
            FGrid->addWidget(inputs.at(row), row + 1, at);
            setTabOrder(previous, inputs.at(row));
            previous = inputs.at(row);
        }
        for (int result = 0; result < kResults; ++result)
            FGrid->addWidget(column.results.at(result), kFirstResultRow + result, at);
        FGrid->addWidget(column.remove, kRemoveRow, at);
        column.remove->setEnabled(FColumns.size() > engine::kMinOffers);
    }
    for (const Column& column : FColumns) {
        setTabOrder(previous, column.remove);
        previous = column.remove;
    }
    for (QPushButton* button : {btnAdd, btnCopy, btnExport, btnPrint, btnClose}) {
        setTabOrder(previous, button);
        previous = button;
    }
    btnAdd->setEnabled(FColumns.size() < engine::kMaxOffers);
}

void TfrmCompare::SetOffer(std::size_t index, const engine::Offer& offer) {
    Column& column = FColumns.at(index);
    {
        const std::array<QSignalBlocker, 7> quiet = {
            QSignalBlocker(column.name),        QSignalBlocker(column.loan),
            QSignalBlocker(column.rate),        QSignalBlocker(column.months),
            QSignalBlocker(column.points),      QSignalBlocker(column.closingFees),
            QSignalBlocker(column.financedFees)};
        column.name->setText(Text(offer.name));
        column.loan->setValue(offer.loan);
        column.rate->setValue(offer.annualRatePercent);
        column.months->setValue(offer.months);
        column.points->setValue(offer.pointsPercent);
        column.closingFees->setValue(offer.closingFees);
        column.financedFees->setValue(offer.financedFees);
    }
    Recalculate();
}

std::vector<engine::Offer> TfrmCompare::Offers() const {
    std::vector<engine::Offer> offers;
    for (const Column& column : FColumns)
        offers.push_back({column.name->text().toStdString(), column.loan->value(),
                          column.rate->value(), column.months->value(), column.points->value(),
                          column.closingFees->value(), column.financedFees->value()});
    return offers;
}

void TfrmCompare::SetHorizon(int months) {
    {
        const QSignalBlocker quietYears(edtHorizonYears);
        const QSignalBlocker quietMonths(edtHorizonMonths);
        edtHorizonYears->setValue(months / 12);
        edtHorizonMonths->setValue(months % 12);
    }
    FHorizonChosen = true;
    Recalculate();
}

int TfrmCompare::HorizonMonths() const {
    return edtHorizonYears->value() * 12 + edtHorizonMonths->value();
}

// The horizon as the printed page's "Cost over a horizon of ..." ends: whole
// years without "0 months", and the months in all after a count of years.
QString TfrmCompare::HorizonText() const {
    const int years = edtHorizonYears->value();
    const int months = edtHorizonMonths->value();
    //: A horizon's years, after "Cost over a horizon of"
    const QString yearsText = Counted(years, tr("%1 year", "horizon"), tr("%1 years", "horizon"));
    //: A horizon's months, after "Cost over a horizon of"
    const QString monthsText =
        Counted(months, tr("%1 month", "horizon"), tr("%1 months", "horizon"));
    if (years == 0) return monthsText;
    //: A horizon of years and months, as "2 years 6 months"
    const QString span =
        months == 0 ? yearsText : tr("%1 %2", "horizon").arg(yearsText, monthsText);
    //: A horizon followed by its months in all, as "2 years 6 months (30 months)"
    return tr("%1 (%2 months)", "horizon").arg(span).arg(HorizonMonths());
}

QString TfrmCompare::HorizonLine() const {
    return tr("Horizon: %1").arg(HorizonText());
}

void TfrmCompare::StartFrom(double loan, double ratePercent, double months) {
    while (!FColumns.empty()) DropColumn(FColumns.size() - 1);
    // An offer runs whole months: a term the main window calculated counts as
    // the months it begins, as its repayment schedule counts it.
    const int32_t wholeMonths = engine::RoundedLoan({.months = months}).months;
    FNote = wholeMonths == months
                ? QString()
                : tr("The main window's term of %1 months is not a whole number of months: "
                     "offer A takes it as %2 months, as the repayment schedule does.")
                      .arg(QString::fromStdString(engine::ValueText(months, FRegional)))
                      .arg(wholeMonths);
    engine::Offer a{"A", loan, ratePercent, wholeMonths};
    engine::Offer b{"B", loan, std::max(0.0, ratePercent - kRateCut), wholeMonths, kPoint};
    AddColumn(a);
    AddColumn(b);
    FHorizonChosen = false;
    PlaceColumns();
    Recalculate();
}

void TfrmCompare::ShowWindow() {
    if (!isVisible())
        widgets::CentreOnScreen(*this,
                                parentWidget() != nullptr ? parentWidget()->screen() : nullptr);
    show();
    raise();
    activateWindow();
}

void TfrmCompare::btnAddClick() {
    if (FColumns.size() >= engine::kMaxOffers) return;
    engine::Offer offer = Offers().back();
    offer.name = kNames.at(FColumns.size());
    AddColumn(offer);
    PlaceColumns();
    Recalculate();
    FColumns.back().loan->setFocus();
}

void TfrmCompare::RemoveOffer(std::size_t index) {
    if (FColumns.size() <= engine::kMinOffers) return;
    DropColumn(index);
    PlaceColumns();
    Recalculate();
}

void TfrmCompare::DropColumn(std::size_t index) {
    const Column column = FColumns.at(index);
    FColumns.erase(FColumns.begin() + static_cast<std::ptrdiff_t>(index));
    // Later: the Remove button clicked is among them.
    for (QWidget* widget : WidgetsOf(column)) {
        FGrid->removeWidget(widget);
        widget->hide();
        widget->deleteLater();
    }
}

// What the user changes makes the note on how the window took the main
// window's loan old news.
void TfrmCompare::InputChanged() {
    FNote.clear();
    Recalculate();
}

void TfrmCompare::Recalculate() {
    if (FColumns.size() < engine::kMinOffers) return;
    NameOffers();
    const std::vector<engine::Offer> offers = Offers();
    if (!FHorizonChosen) {
        const QSignalBlocker quietYears(edtHorizonYears);
        const QSignalBlocker quietMonths(edtHorizonMonths);
        edtHorizonYears->setValue(engine::LongestTerm(offers) / 12);
        edtHorizonMonths->setValue(engine::LongestTerm(offers) % 12);
    }
    try {
        FComparison = engine::CompareOffers(offers, HorizonMonths());
    } catch (const engine::OfferError& error) {
        const QString who =
            error.offer() ? tr("Offer %1: ").arg(OfferName(*error.offer())) : QString();
        ClearResults(who + exporting::OfferErrorText(error, exporting::Wording::Translated));
        return;
    }
    ShowResults();
}

void TfrmCompare::ClearResults(const QString& why) {
    FComparison.reset();
    for (std::size_t i = 0; i < FColumns.size(); ++i)
        for (int result = 0; result < kResults; ++result)
            ShowResult(i, static_cast<Result>(result), QString());
    lblCheapest->clear();
    lblMessage->setText(why);
    lblMessage->show();
    chtOffers->SetComparison(FComparison, Names(), FRegional);
    for (QPushButton* button : {btnCopy, btnExport, btnPrint}) button->setEnabled(false);
}

std::vector<std::string> TfrmCompare::Names() const {
    std::vector<std::string> names;
    for (const engine::Offer& offer : Offers()) names.push_back(offer.name);
    return names;
}

std::vector<std::vector<std::string>> TfrmCompare::Rows() const {
    return exporting::OfferRows(*FComparison, Offers(), FRegional, exporting::Wording::Translated);
}

std::vector<std::vector<std::string>> TfrmCompare::InputRows() const {
    return exporting::OfferInputRows(*FComparison, Offers(), FRegional,
                                     exporting::Wording::Translated);
}

QString TfrmCompare::CheapestText() const {
    return Text(exporting::CheapestText(*FComparison, Names(), exporting::Wording::Translated));
}

void TfrmCompare::ShowResults() {
    lblMessage->setText(FNote);
    lblMessage->setHidden(FNote.isEmpty());
    // The table's columns after the name, in the order of the rows here.
    constexpr std::array<std::size_t, kResults - 1> kTableColumn = {1, 4, 5, 6, 2, 3, 7, 8};
    const std::vector<std::vector<std::string>> rows = Rows();
    for (std::size_t i = 0; i < FColumns.size(); ++i) {
        Column& column = FColumns[i];
        for (std::size_t result = 0; result < kTableColumn.size(); ++result)
            ShowResult(i, static_cast<Result>(result),
                       Text(rows.at(i + 1).at(kTableColumn[result])));
        const bool cheapest = FComparison->IsCheapest(i);
        ShowResult(i, Cheapest, cheapest ? QStringLiteral("\u2714 ") + tr("cheapest") : QString());
        QFont font = column.results.at(CostOverHorizon)->font();
        font.setBold(cheapest);
        column.results.at(CostOverHorizon)->setFont(font);
        column.results.at(Cheapest)->setFont(font);
    }
    lblCheapest->setText(CheapestText());
    chtOffers->SetComparison(FComparison, Names(), FRegional);
    for (QPushButton* button : {btnCopy, btnExport, btnPrint}) button->setEnabled(true);
}

QString TfrmCompare::ResultText(std::size_t offer, Result result) const {
    return FColumns.at(offer).results.at(result)->text();
}

QString TfrmCompare::CopyText() const {
    if (!FComparison) return {};
    // The names as a spreadsheet pasting them takes them as text, not as formulas.
    return HorizonLine() + QStringLiteral("\n\n") +
           Text(exporting::TabSeparated(exporting::PastedOfferRows(InputRows()))) +
           QLatin1Char('\n') + Text(exporting::TabSeparated(exporting::PastedOfferRows(Rows()))) +
           CheapestText() + QLatin1Char('\n');
}

void TfrmCompare::btnCopyClick() {
    if (!FComparison) return;
    auto* data = new QMimeData;
    data->setText(CopyText());
    data->setHtml(HtmlParagraph(HorizonLine()) +
                  HtmlTable(exporting::PastedOfferRows(InputRows())) +
                  HtmlTable(exporting::PastedOfferRows(Rows())) + HtmlParagraph(CheapestText()));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TfrmCompare::btnExportClick() {
    const QString path = AskExportPath(this, tr("Export Offers"), tr("offers.csv"));
    if (!path.isEmpty()) ExportCsvTo(path);
}

bool TfrmCompare::ExportCsvTo(const QString& path) {
    if (!FComparison) return false;
    return ExportCsv(path, exporting::OfferCsv(*FComparison, Offers()), tr("The comparison"));
}

void TfrmCompare::btnPrintClick() {
    if (!FComparison) return;
    const OfferPageTexts texts{HorizonText(), InputRows(), Rows(), CheapestText()};
    FChart.PreviewPages({OfferPage(*FComparison, texts, FRegional, FChart)}, OfferTitle(), this);
}

void TfrmCompare::AddMenuItem(TfrmMain& window, QMenu& fileMenu, QAction& before,
                              TQRPaymentChart& chart) {
    auto* item = new QAction(tr("Compare &Offers..."), &fileMenu);
    item->setObjectName(QStringLiteral("mnuFileCompare"));
    item->setStatusTip(tr(
        " Compare two to four loan offers with their points and fees: APR, costs and break-even"));
    fileMenu.insertAction(&before, item);
    auto open = [&window, &chart, form = QPointer<TfrmCompare>()]() mutable {
        if (form == nullptr) {
            form = new TfrmCompare(chart, window.Regional(), &window);
            const engine::InputValues& fields = window.SavedValues();
            form->StartFrom(fields.loan, fields.rate, static_cast<int>(fields.months));
        }
        form->ShowWindow();
    };
    QObject::connect(item, &QAction::triggered, &window, widgets::Guarded(std::move(open)));
}

void TfrmCompare::btnCloseClick() {
    close();
}
