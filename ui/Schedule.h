#pragma once

#include <QDialog>
#include <QString>

#include "engine/spread.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class BalanceChartView;
class TQRPaymentChart;

// The repayment schedule behind a cell of the spread: the balance chart, the
// month-by-month table with its totals, and Copy, Export CSV, Print and Close. Made the
// first time a schedule is asked for and reused after that; it shows one loan
// at a time, the last one asked for.
class TfrmSchedule : public QDialog {
    Q_OBJECT

public:
    // Prints through the payment chart's printer, preview and page footer.
    TfrmSchedule(TQRPaymentChart& chart, const engine::RegionalSettings& rs,
                 QWidget* parent = nullptr);

    // Shows the schedule of body cell (column, row) of the spread whose form is
    // `form` and whose cell reads `cellText`. A cell without a loan that is
    // repaid gets a message that says why, and the window stays as it was.
    void ShowCell(const engine::SpreadReader& form, int column, int row, const QString& cellText);
    // Shows the schedule of `loan`; NotRepaidError when it has none.
    void ShowLoan(const engine::SpreadLoan& loan);

    const engine::Schedule& CurrentSchedule() const { return FSchedule; }
    // The table as tab-separated lines, with its header and a line of totals.
    QString CopyText() const;
    // Writes the schedule to `path` as a CSV file; when that fails, says why and
    // keeps any file already there. Returns whether it was written.
    bool ExportCsvTo(const QString& path);

    QLabel* lblLoan = nullptr;
    BalanceChartView* chtBalance = nullptr;
    QTableWidget* grdSchedule = nullptr;
    QLabel* lblTotals = nullptr;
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

private:
    QPushButton* AddButton(const QString& caption, void (TfrmSchedule::*handler)());
    void FillTable();

    TQRPaymentChart& FChart;
    engine::RegionalSettings FRegional;
    engine::SpreadLoan FLoan;
    engine::Schedule FSchedule;
};
