#pragma once

#include <QDialog>
#include <QString>

#include "engine/payoff.h"
#include "engine/spread.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QPushButton;
class QTabWidget;
class QTableWidget;
class BalanceChartView;
class TQRPaymentChart;

// The repayment schedule behind a cell of the spread: the plan of extra
// payments and the first payment date; the month-by-month table, the balance
// chart and the what-if table of monthly extras, a tab each; the totals and
// payoff; and Copy, Export CSV, Print and Close. Every change to the plan
// recalculates at once. Made the first time a schedule is asked for and reused
// after that; it shows one loan at a time, the last one asked for.
class TfrmSchedule : public QDialog {
    Q_OBJECT

public:
    // Prints through the payment chart's printer, preview and page footer.
    TfrmSchedule(TQRPaymentChart& chart, const engine::RegionalSettings& rs,
                 QWidget* parent = nullptr);

    // Shows the schedule of body cell (column, row) of `spread`, whose grid shows
    // `cellText` there. A cell without a loan that is repaid gets a message that
    // says why, and the window stays as it was.
    void ShowCell(const engine::Spread& spread, int column, int row, const QString& cellText);
    // Shows the schedule of `loan`; NotRepaidError when it has none.
    void ShowLoan(const engine::SpreadLoan& loan);

    const engine::Schedule& CurrentSchedule() const { return FPlanned.schedule; }
    const engine::PlannedSchedule& CurrentPlanned() const { return FPlanned; }
    // The plan the schedule shown was made with.
    const engine::ExtraPlan& CurrentPlan() const { return FPlan; }
    // The loan on a line of its own, the table as tab-separated lines with its
    // header and a line of totals, then the plan's inputs and the payoff as
    // name<TAB>value lines.
    QString CopyText() const;
    // Writes the schedule to `path` as a CSV file; when that fails, or while an
    // input is invalid, says why and keeps any file already there. Returns
    // whether it was written.
    bool ExportCsvTo(const QString& path);

private:
    QLabel* lblLoan = nullptr;
    QDateEdit* dteFirstPayment = nullptr;
    QDoubleSpinBox* edtExtra = nullptr;
    QSpinBox* spnExtraFrom = nullptr;
    QTableWidget* grdOneOffs = nullptr;
    QPushButton* btnAddOneOff = nullptr;
    QPushButton* btnRemoveOneOff = nullptr;
    QComboBox* cmbAfterOneOff = nullptr;
    QLabel* lblPlanError = nullptr;
    QTabWidget* tabResults = nullptr;
    BalanceChartView* chtBalance = nullptr;
    QTableWidget* grdWhatIf = nullptr;
    QTableWidget* grdSchedule = nullptr;
    QLabel* lblTotals = nullptr;
    QLabel* lblPayoff = nullptr;
    QLabel* lblNote = nullptr;
    QCheckBox* chkYearly = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnClose = nullptr;

    void btnCopyClick();
    void btnExportClick();
    void btnPrintClick();
    void chkYearlyClick();
    void btnCloseClick();
    void btnAddOneOffClick();
    void btnRemoveOneOffClick();
    void grdWhatIfClick(int row, int column);
    // Makes the schedule again from the loan and the plan's inputs; an input the
    // plan refuses is named under the inputs, and no schedule shows until it is
    // corrected.
    void Recalculate();
    void ShowNotCalculated();
    void AllowOutput();
    QString NotCalculatedHint() const;
    bool RefusedWhileInvalid() const;

    // Each control has its design name as its object name: the tests find it by that.
    void NameControls();
    QPushButton* AddButton(const QString& caption, void (TfrmSchedule::*handler)());
    QLayout* MakePlanInputs();
    QWidget* MakeOneOffs();
    void MakeWhatIf();
    engine::ExtraPlan PlanOfInputs() const;
    std::vector<engine::OneOffExtra> OneOffsOfInputs(engine::Date firstPayment) const;
    void ShowPlanned();
    void FillTable();
    void FillWhatIf();

    TQRPaymentChart& FChart;
    engine::RegionalSettings FRegional;
    engine::SpreadLoan FLoan;
    engine::ScheduleLoan FScheduleLoan;
    engine::ExtraPlan FPlan;
    engine::PlannedSchedule FPlanned;
    std::vector<engine::WhatIfRow> FWhatIf;
    // Why the inputs make no schedule; empty while they make one.
    QString FPlanProblem;
};
