#include "ui/Schedule.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "Fonts.h"
#include "export/ScheduleCsv.h"
#include "print/Qrchart.h"
#include "print/SchedulePages.h"
#include "print/ScheduleTable.h"
#include "ui/BalanceChartView.h"
#include "ui/ExportFile.h"
#include "ui/InformationBox.h"
#include "widgets/ErrorHook.h"
#include "widgets/WindowPlacement.h"

namespace {

const QString kEmptyCell =
    QStringLiteral("This cell holds no result: the last calculation did not reach it.");
const QString kNoLoan = QStringLiteral(
    "This cell holds no loan that can be repaid: valid results cannot be calculated for it.");
const QColor kSubtotalColor(0xee, 0xee, 0xcc);

}  // namespace

TfrmSchedule::TfrmSchedule(TQRPaymentChart& chart, const engine::RegionalSettings& rs,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      FChart(chart),
      FRegional(rs) {
    setObjectName(QStringLiteral("frmSchedule"));
    setWindowTitle(QStringLiteral("Repayment Schedule"));
    setFont(ArialFont(12));
    resize(780, 680);

    lblLoan = new QLabel(this);
    lblLoan->setFont(ArialFont(13, QFont::Bold));
    chtBalance = new BalanceChartView(this);

    grdSchedule = new QTableWidget(0, ScheduleTableHeader().size(), this);
    grdSchedule->setObjectName(QStringLiteral("grdSchedule"));
    grdSchedule->setAccessibleName(QStringLiteral("Repayment Schedule"));
    grdSchedule->setHorizontalHeaderLabels(ScheduleTableHeader());
    grdSchedule->verticalHeader()->hide();
    grdSchedule->verticalHeader()->setDefaultSectionSize(grdSchedule->fontMetrics().height() + 6);
    grdSchedule->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdSchedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSchedule->setTabKeyNavigation(false);

    lblTotals = new QLabel(this);
    lblTotals->setFont(ArialFont(12, QFont::Bold));
    lblTotals->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblNote = new QLabel(this);
    lblNote->setWordWrap(true);
    lblNote->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    chkYearly = new QCheckBox(QStringLiteral("&Yearly subtotals"), this);
    chkYearly->setAccessibleName(QStringLiteral("Yearly subtotals"));
    connect(chkYearly, &QCheckBox::toggled, this,
            widgets::Guarded(this, &TfrmSchedule::chkYearlyClick));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkYearly);
    buttons->addStretch();
    btnCopy = AddButton(QStringLiteral("&Copy"), &TfrmSchedule::btnCopyClick);
    btnExport = AddButton(QStringLiteral("&Export CSV..."), &TfrmSchedule::btnExportClick);
    btnPrint = AddButton(QStringLiteral("&Print..."), &TfrmSchedule::btnPrintClick);
    btnClose = AddButton(QStringLiteral("Close"), &TfrmSchedule::btnCloseClick);
    for (QPushButton* button : {btnCopy, btnExport, btnPrint, btnClose}) buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblLoan);
    layout->addWidget(chtBalance, 2);
    layout->addWidget(grdSchedule, 3);
    layout->addWidget(lblTotals);
    layout->addWidget(lblNote);
    layout->addLayout(buttons);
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

void TfrmSchedule::ShowCell(const engine::SpreadReader& form, int column, int row,
                            const QString& cellText) {
    try {
        if (cellText.trimmed().isEmpty()) throw engine::NotRepaidError(kEmptyCell.toStdString());
        ShowLoan(engine::CellLoan(form, column, row));
    } catch (const engine::NotRepaidError& error) {
        ShowInformation(QString::fromStdString(error.what()));
    } catch (const engine::MathError&) {
        ShowInformation(kNoLoan);
    } catch (const engine::ConversionError&) {
        ShowInformation(kNoLoan);
    }
}

void TfrmSchedule::ShowLoan(const engine::SpreadLoan& loan) {
    FSchedule = engine::MakeSchedule(engine::RoundedLoan(loan));
    FLoan = loan;
    lblLoan->setText(ScheduleLoanText(FSchedule, FRegional));
    chtBalance->SetSchedule(FSchedule, FRegional);
    FillTable();
    lblTotals->setText(ScheduleTotalsText(FSchedule, FRegional));
    const QString note = ScheduleTotalNote(FSchedule, FLoan, FRegional);
    lblNote->setText(note);
    lblNote->setVisible(!note.isEmpty());
    // Each showing fits the screen again, keeping the size the user gave it as far as it fits.
    if (!isVisible())
        widgets::CentreOnScreen(*this,
                                parentWidget() != nullptr ? parentWidget()->screen() : nullptr);
    show();
    raise();
    activateWindow();
    grdSchedule->setFocus();
}

void TfrmSchedule::FillTable() {
    const std::vector<ScheduleTableRow> rows =
        ScheduleTableRows(FSchedule, chkYearly->isChecked(), FRegional);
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
    const engine::ScheduleTotals& totals = FSchedule.totals;
    QStringList totalLine{QStringLiteral("Total")};
    for (const engine::Cents amount : {totals.payment, totals.interest, totals.principal})
        totalLine << QString::fromStdString(engine::MoneyText(amount, FRegional));
    totalLine << QString() << QString();
    return ScheduleTabText(FSchedule, chkYearly->isChecked(), FRegional) +
           totalLine.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

void TfrmSchedule::btnCopyClick() {
    QApplication::clipboard()->setText(CopyText());
}

void TfrmSchedule::btnExportClick() {
    const QString path =
        AskExportPath(this, QStringLiteral("Export Schedule"), QStringLiteral("schedule.csv"));
    if (!path.isEmpty()) ExportCsvTo(path);
}

bool TfrmSchedule::ExportCsvTo(const QString& path) {
    return ExportCsv(path, exporting::ScheduleCsv(FSchedule), QStringLiteral("The schedule"));
}

void TfrmSchedule::btnPrintClick() {
    FChart.PreviewPages(SchedulePages(FSchedule, FLoan, chkYearly->isChecked(), FRegional, FChart),
                        ScheduleTitle());
}

void TfrmSchedule::chkYearlyClick() {
    FillTable();
}

void TfrmSchedule::btnCloseClick() {
    close();
}
