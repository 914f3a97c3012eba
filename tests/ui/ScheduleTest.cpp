// The repayment schedule window: how the grid reaches it, what it shows for a
// cell, the loans it refuses, Copy, the yearly subtotals and the printed pages.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "print/Qrchart.h"
#include "ui/BalanceChartView.h"
#include "ui/Hint.h"
#include "ui/Schedule.h"
#include "widgets/RadioGroup.h"

namespace {

// Takes the column first, as the grid's own methods do, while the model's index() takes the row
// first. The point is in viewport coordinates, so the event must be sent to the viewport.
QPoint CellCentre(const SpreadGrid& grid, int column, int row) {
    return grid.visualRect(grid.model()->index(row, column)).center();
}

// Reaches the schedule window through the main window's children, so a test calls Open() before it
// uses these helpers.
class ScheduleTest : public MainWindowTest {
protected:
    // The schedule window, made by the first schedule asked for; nullptr until then.
    TfrmSchedule* ScheduleWindow() const {
        // findChild gives nullptr without failing the test, so a test can also check that no
        // window has been made yet.
        return window->findChild<TfrmSchedule*>(QStringLiteral("frmSchedule"));
    }
    // For use once a schedule has been opened: the check records a failure but does not return,
    // and the reference needs an existing window.
    TfrmSchedule& Schedule() const {
        EXPECT_NE(ScheduleWindow(), nullptr);
        return *ScheduleWindow();
    }
    // A window that was not made yet and one that was closed both count as not showing.
    bool Showing() const {
        const TfrmSchedule* schedule = ScheduleWindow();
        return schedule != nullptr && schedule->isVisible();
    }
    QString LoanLine() const { return Find<QLabel>(Schedule(), "lblLoan")->text(); }
    int TableRows() const { return Find<QTableWidget>(Schedule(), "grdSchedule")->rowCount(); }

    // Item views take their mouse events through the viewport, so the double click goes there and
    // not to the grid widget itself.
    void DoubleClick(int column, int row) {
        QTest::mouseDClick(Find<SpreadGrid>(*window, "grdLS")->viewport(), Qt::LeftButton, {},
                           CellCentre(*Find<SpreadGrid>(*window, "grdLS"), column, row));
    }

    // Nothing of the last plan shows or can leave the window, and every part
    // says why.
    void ExpectNotCalculated(const QString& problem) {
        TfrmSchedule& schedule = Schedule();
        const QString notCalculated = "Not calculated: correct the input named above.";
        auto* error = Find<QLabel>(schedule, "lblPlanError");
        // isVisibleTo() asks whether the label would show if the schedule window did, so the
        // answer does not depend on the state of the window itself.
        EXPECT_TRUE(error->isVisibleTo(&schedule));
        // `problem` is a fragment of the message. Callers pass the part that tells their case from
        // others, and the same fragment must turn up in the hints of the buttons below.
        EXPECT_TRUE(error->text().contains(problem)) << error->text().toStdString();
        EXPECT_EQ(TableRows(), 0);
        EXPECT_EQ(Find<QTableWidget>(schedule, "grdWhatIf")->rowCount(), 0);
        EXPECT_EQ(Find<QLabel>(schedule, "lblTotals")->text(), notCalculated);
        EXPECT_FALSE(Find<QLabel>(schedule, "lblPayoff")->isVisibleTo(&schedule));
        EXPECT_EQ(Find<BalanceChartView>(schedule, "chtBalance")->accessibleDescription(),
                  notCalculated);
        // These buttons give the result out, so they are disabled, and both the hint and the
        // accessible description carry the reason.
        for (const char* name : {"btnCopy", "btnExport", "btnPrint"}) {
            const auto* button = Find<QPushButton>(schedule, name);
            EXPECT_FALSE(button->isEnabled()) << name;
            EXPECT_TRUE(LongHint(HintOf(button)).contains(problem)) << name;
            EXPECT_TRUE(button->accessibleDescription().contains(problem)) << name;
        }
    }

    // Sends the event straight to `place`, with the point in local and in global coordinates. The
    // menu is hidden before its action is triggered, and trigger() carries no position, so the
    // cell has to be the one found when the menu was asked for.
    void ContextMenuAt(QWidget* place, const QPoint& pos) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, place->mapToGlobal(pos));
        QApplication::sendEvent(place, &event);
        ASSERT_TRUE(Find<QMenu>(*window, "mnuPop")->isVisible());
        Find<QMenu>(*window, "mnuPop")->hide();
        Find<QAction>(*window, "mnuPopSchedule")->trigger();
    }
};

TEST_F(ScheduleTest, MadeOnlyWhenFirstAskedFor) {
    Open();
    EXPECT_EQ(ScheduleWindow(), nullptr);
}

TEST_F(ScheduleTest, DoubleClickShowsTheCellsLoanAndTheCentreSpringsBack) {
    TfrmMain& frm = Open();
    // Cell (7, 11) lies away from the centre (4, 6), so its loan cannot be mistaken for the loan
    // of the fields.
    DoubleClick(7, 11);
    ASSERT_TRUE(Showing());
    // Cell (7, 11) of the payment grid: 105000 at 10.25% over 360 months, $940.91.
    EXPECT_EQ(LoanLine(), "Loan $105,000.00 at 10.25% for 360 months, paying $940.91 a month");
    // One row for each month of the term; the yearly subtotals are not switched on.
    EXPECT_EQ(TableRows(), 360);
    EXPECT_EQ(Find<SpreadGrid>(frm, "grdLS")->SelectedColumn(), 4);
    EXPECT_EQ(Find<SpreadGrid>(frm, "grdLS")->SelectedRow(), 6);
    EXPECT_EQ(Find<SpreadGrid>(frm, "grdLS")
                  ->indexWidget(Find<SpreadGrid>(frm, "grdLS")->model()->index(11, 7)),
              nullptr);  // no editor
    // The double click left the cell's text as it was, with its leading space.
    EXPECT_EQ(Cell(7, 11), " $940.91");
}

TEST_F(ScheduleTest, EnterOnTheGridShowsTheLoanOfTheFields) {
    TfrmMain& frm = Open();
    QTest::mouseClick(Find<SpreadGrid>(frm, "grdLS")->viewport(), Qt::LeftButton, {},
                      CellCentre(*Find<SpreadGrid>(frm, "grdLS"), 2, 2));
    // The click on (2, 2) gives the grid the focus, yet Enter opens the loan of the fields and not
    // the one of the clicked cell.
    QTest::keyClick(Find<SpreadGrid>(frm, "grdLS"), Qt::Key_Return);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(LoanLine(), "Loan $100,000.00 at 8.75% for 360 months, paying $786.70 a month");
    // The grid's Total Amount Paid is 786.7004... x 360; the schedule pays cents.
    EXPECT_EQ(Find<QLabel>(Schedule(), "lblTotals")->text(),
              "Total of 360 payments: $283,212.97    Total interest: $183,212.97    "
              "Principal: $100,000.00");
    EXPECT_TRUE(Find<QLabel>(Schedule(), "lblNote")->isVisibleTo(&Schedule()));
    // The note explains the difference between the two totals. The grid's unrounded payment times
    // 360 gives 283,212.15; the schedule pays 359 x 786.70 = 282,425.30 and a last payment of
    // 787.67, together 283,212.97.
    EXPECT_TRUE(Find<QLabel>(Schedule(), "lblNote")->text().contains("$283,212.15"));
    EXPECT_TRUE(Find<QLabel>(Schedule(), "lblNote")->text().contains("$787.67"));
}

TEST_F(ScheduleTest, ContextMenuOffersTheScheduleOfTheCellUnderIt) {
    TfrmMain& frm = Open();
    // The ampersand marks the S as the keyboard shortcut and is not shown.
    EXPECT_EQ(Find<QAction>(frm, "mnuPopSchedule")->text(), "Repayment &Schedule...");
    ContextMenuAt(Find<SpreadGrid>(frm, "grdLS")->viewport(),
                  CellCentre(*Find<SpreadGrid>(frm, "grdLS"), 1, 1));
    ASSERT_TRUE(Showing());
    EXPECT_EQ(LoanLine(), "Loan $95,000.00 at 7.25% for 360 months, paying $648.07 a month");
    // Panel1 is not part of the grid, so the menu there gives the loan of the fields. The schedule
    // window is already open and changes to the new loan.
    ContextMenuAt(Find<QFrame>(frm, "Panel1"), QPoint(5, 5));
    EXPECT_EQ(LoanLine(), "Loan $100,000.00 at 8.75% for 360 months, paying $786.70 a month");
}

// Each mode: which value the cell gives, the rest from the headers and the fields.
TEST_F(ScheduleTest, EachModesCellIsItsOwnLoan) {
    // `mode` is the index of the radio button, `column` and `row` name the cell to double-click,
    // and `months` is the number of table rows expected.
    struct Case {
        int mode;
        int column, row;
        const char* loanLine;
        int months;
    };
    // Mode 2 gives the rate, 12.47%, and mode 3 the term, 258 months. Their columns are payments
    // around the centre's 786.70: column 5 is 75.00 above it at 861.70, and column 7 is 225.00
    // above it at 1,011.70.
    const Case cases[] = {
        // The payment field still holds the unrounded 786.7004... of the payment grid.
        {1, 4, 6, "Loan $100,000.00 at 8.75% for 360 months, paying $786.70 a month", 360},
        {2, 7, 1, "Loan $95,000.00 at 12.47% for 360 months, paying $1,011.70 a month", 360},
        {3, 5, 6, "Loan $100,000.00 at 8.75% for 258 months, paying $861.70 a month", 258},
    };
    TfrmMain& frm = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The main window stays open through the loop, so each mode starts from the fields the one
        // before left. The order of the cases is therefore part of the test.
        QTest::mouseClick(Find<RadioGroup>(frm, "rgCalculate")->Button(c.mode), Qt::LeftButton);
        DoubleClick(c.column, c.row);
        ASSERT_TRUE(Showing());
        EXPECT_EQ(LoanLine().toStdString(), c.loanLine);
        EXPECT_EQ(TableRows(), c.months);
        const engine::Schedule& schedule = Schedule().CurrentSchedule();
        // The balance must be exactly zero, not just close to it: the last payment takes up what
        // the rounding to cents has left over.
        EXPECT_EQ(schedule.rows.back().balance, 0);
    }
}

TEST_F(ScheduleTest, ACellThatDoesNotRepayGetsAMessageInstead) {
    TfrmMain& frm = Open();
    QTest::mouseClick(Find<RadioGroup>(frm, "rgCalculate")->Button(3), Qt::LeftButton);
    // Column 1 pays 561.70, below the 729.17 of the first month's interest: 0.00 months.
    DoubleClick(1, 6);
    // ASSERT and not EXPECT, because the next line reads the first entry. The interest is 100,000
    // x 8.75% / 12 = 729.17, so a payment of 561.70 would let the debt grow.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "The payment is not above the first month's interest, so the loan is never repaid.");
    EXPECT_FALSE(Showing());

    // A cell left empty by a calculation that did not reach it.
    Find<SpreadGrid>(frm, "grdLS")->SetCell(2, 2, QString());
    DoubleClick(2, 2);
    // The list is not cleared in between, so the second message is entry 1.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "This cell holds no result: the last calculation did not reach it.");
    EXPECT_FALSE(Showing());
}

TEST_F(ScheduleTest, HeaderCellsOpenNothing) {
    TfrmMain& frm = Open();
    // Column 0 and row 0 hold the headers. A double click there shows no window and no message,
    // and the selection stays on the centre cell.
    DoubleClick(0, 3);
    DoubleClick(3, 0);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Find<SpreadGrid>(frm, "grdLS")->SelectedColumn(), 4);
}

// The yearly subtotals follow calendar years: a first payment in November
// closes its first year after two months.
TEST_F(ScheduleTest, YearlySubtotalsAndCopy) {
    Open();
    DoubleClick(4, 6);
    ASSERT_TRUE(Showing());
    TfrmSchedule& schedule = Schedule();
    Find<QDateEdit>(schedule, "dteFirstPayment")->setDate(QDate(2026, 11, 30));
    Find<QCheckBox>(schedule, "chkYearly")->setChecked(true);
    // Payments run from November 2026 to October 2056 and so touch 31 calendar years, each with a
    // subtotal row of its own.
    EXPECT_EQ(TableRows(), 360 + 31);
    // Rows 0 and 1 are November and December, so the first subtotal is row 2. The twelve months of
    // 2027 take rows 3 to 14 and their subtotal is row 15.
    EXPECT_EQ(Find<QTableWidget>(schedule, "grdSchedule")->item(2, 0)->text(), "Year 2026");
    EXPECT_EQ(Find<QTableWidget>(schedule, "grdSchedule")->item(15, 0)->text(), "Year 2027");
    EXPECT_TRUE(Find<QTableWidget>(schedule, "grdSchedule")->item(2, 2)->font().bold());

    // The copy names the loan first, as the CSV file's first line does.
    Find<QPushButton>(schedule, "btnCopy")->click();
    // Blank lines are left out of the split, so the line numbers below do not depend on the
    // spacing between the parts.
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // The loan, the column titles, 360 months with 31 subtotals, the total, the first payment and
    // three closing lines make 398.
    ASSERT_EQ(lines.size(), 1 + 1 + 391 + 1 + 1 + 3);
    EXPECT_EQ(lines[0], "Loan $100,000.00 at 8.75% for 360 months, paying $786.70 a month");
    EXPECT_EQ(lines[1],
              "Month\tDate\tPayment\tExtra\tInterest\tPrincipal\tBalance\tCumulative Interest");
    // The first month's interest is 100,000 x 8.75% / 12 = 729.17, which leaves 786.70 - 729.17 =
    // 57.53 as principal. The next month's interest, 728.75, is taken on the rounded balance of
    // 99,942.47.
    EXPECT_EQ(lines[2], "1\t2026-11-30\t$786.70\t$0.00\t$729.17\t$57.53\t$99,942.47\t$729.17");
    EXPECT_EQ(lines[3], "2\t2026-12-30\t$786.70\t$0.00\t$728.75\t$57.95\t$99,884.52\t$1,457.92");
    // The date, the balance and the cumulative interest have no total, but their tabs stay so that
    // the amounts keep their columns.
    EXPECT_EQ(lines[393], "Total\t\t$283,212.97\t$0.00\t$183,212.97\t$100,000.00\t\t");
    EXPECT_EQ(lines[394], "First payment\t30 November 2026");
    EXPECT_EQ(lines[395], "Payoff\t30 years, last payment 30 October 2056");

    Find<QCheckBox>(schedule, "chkYearly")->setChecked(false);
    EXPECT_EQ(TableRows(), 360);
}

TEST_F(ScheduleTest, ControlsAreNamedAndTheTableReadsAsATable) {
    Open();
    DoubleClick(4, 6);
    TfrmSchedule& schedule = Schedule();
    EXPECT_EQ(Find<QTableWidget>(schedule, "grdSchedule")->accessibleName(), "Repayment Schedule");
    EXPECT_EQ(Find<BalanceChartView>(schedule, "chtBalance")->accessibleName(), "Balance Chart");
    EXPECT_EQ(Find<QCheckBox>(schedule, "chkYearly")->accessibleName(), "Yearly subtotals");
    EXPECT_EQ(Find<QPushButton>(schedule, "btnCopy")->accessibleName(), "Copy");
    EXPECT_EQ(Find<QPushButton>(schedule, "btnPrint")->accessibleName(), "Print");
    EXPECT_EQ(Find<QPushButton>(schedule, "btnClose")->accessibleName(), "Close");
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(Find<QTableWidget>(schedule, "grdSchedule"));
    // Both pointers are checked with ASSERT because the lines below go through them; a widget need
    // not offer a table interface.
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 360);
    EXPECT_EQ(table->tableInterface()->columnCount(), 8);
    // Columns count from 0, so 6 is the seventh of the eight.
    EXPECT_EQ(table->tableInterface()->columnDescription(6), "Balance");
    // The name a screen reader gives for each input of the plan. The loop also asks for a hint on
    // each of them.
    const std::pair<QWidget*, const char*> inputs[] = {
        {Find<QDateEdit>(schedule, "dteFirstPayment"), "First payment date"},
        {Find<QDoubleSpinBox>(schedule, "edtExtra"), "Extra each month"},
        {Find<QSpinBox>(schedule, "spnExtraFrom"), "Extra from month"},
        {Find<QTableWidget>(schedule, "grdOneOffs"), "One-off extra payments"},
        {Find<QPushButton>(schedule, "btnAddOneOff"), "Add one-off extra"},
        {Find<QPushButton>(schedule, "btnRemoveOneOff"), "Remove one-off extra"},
        {Find<QComboBox>(schedule, "cmbAfterOneOff"), "After a one-off payment"},
        {Find<QTableWidget>(schedule, "grdWhatIf"), "What if"},
    };
    for (const auto& [input, name] : inputs) {
        EXPECT_EQ(input->accessibleName(), name);
        EXPECT_FALSE(HintOf(input).isEmpty()) << name;
    }
}

TEST_F(ScheduleTest, PrintShowsPagesWithTheFooterInThePreview) {
    Open();
    DoubleClick(4, 6);
    int pages = 0;
    int footers = 0;
    bool chartOnFirstPage = false;
    QWidget* owner = nullptr;
    // The answer runs inside the preview's own event loop, before click() returns. The pages have
    // to be counted there because they are gone once the preview has closed.
    modals.SetAnswer([&](QDialog& preview) {
        owner = preview.parentWidget();
        pages = PaymentChart()->PageCount();
        // Pages are numbered from 1, not from 0.
        for (int p = 1; p <= pages; ++p)
            for (const ChartElement& element : PaymentChart()->Page(p)) {
                if (element.name == "lblApplicationTitle") ++footers;
                if (p == 1 && element.kind == ChartElement::Kind::Drawing &&
                    element.name == "balanceChart")
                    chartOnFirstPage = true;
            }
        // The pages have been counted, so the watcher may close the preview and let click()
        // return.
        return true;
    });
    Find<QPushButton>(Schedule(), "btnPrint")->click();
    EXPECT_EQ(modals.seen, QStringList{"TfrmPreview"});
    EXPECT_GE(pages, 6);
    // The title element is counted over all the pages, so the sum matches when it stands once on
    // each.
    EXPECT_EQ(footers, pages);
    EXPECT_TRUE(chartOnFirstPage);
    // The pages were the preview's only while it showed.
    EXPECT_EQ(PaymentChart()->PageCount(), 0);
    // The preview belonged to the schedule, which has the focus back.
    EXPECT_EQ(owner, &Schedule());
    // The system hands activation back with some delay, so the test waits for it instead of asking
    // once.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Schedule()));
}

// Every input recalculates the table, the totals and the payoff at once; an
// input the plan refuses is named (what it then shows is tested below).
TEST_F(ScheduleTest, ThePlansInputsRecalculateAtOnce) {
    Open();
    DoubleClick(4, 6);  // 100,000 at 8.75% over 360 months
    TfrmSchedule& schedule = Schedule();
    // The default first payment is the first of next month: on 15 December 2025 it would be 1
    // January 2026.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(Find<QDateEdit>(schedule, "dteFirstPayment")->date(),
              QDate(today.year(), today.month(), 1).addMonths(1));
    EXPECT_EQ(Find<QComboBox>(schedule, "cmbAfterOneOff")->currentText(),
              "Keep the payment, finish sooner");
    // The 31st is chosen because February has none: payment 2 moves to the 28th, yet the last
    // payment is on 31 December 2055 again, so the short month does not shift the later dates.
    Find<QDateEdit>(schedule, "dteFirstPayment")->setDate(QDate(2026, 1, 31));
    EXPECT_EQ(Find<QTableWidget>(schedule, "grdSchedule")->item(1, 1)->text(), "2026-02-28");
    EXPECT_EQ(Find<QLabel>(schedule, "lblPayoff")->text(),
              "Payoff: 30 years, last payment 31 December 2055    Months saved: 0    "
              "Interest saved: $0.00");

    Find<QDoubleSpinBox>(schedule, "edtExtra")->setValue(200);
    Find<QSpinBox>(schedule, "spnExtraFrom")->setValue(13);
    // Table rows count from 0 and months from 1: row 11 is month 12, still without the extra, and
    // row 12 is month 13, the first to pay it.
    EXPECT_EQ(Find<QTableWidget>(schedule, "grdSchedule")->item(11, 3)->text(), "$0.00");
    EXPECT_EQ(Find<QTableWidget>(schedule, "grdSchedule")->item(12, 3)->text(), "$200.00");
    const engine::PlannedSchedule& planned = schedule.CurrentPlanned();
    EXPECT_EQ(TableRows(), static_cast<int>(planned.schedule.rows.size()));
    EXPECT_LT(TableRows(), 360);
    // Kept for the end of the test, where removing the one-off must bring back the same number of
    // rows.
    const int rowsWithoutOneOff = TableRows();
    EXPECT_GT(planned.payoff.monthsSaved, 0);
    EXPECT_TRUE(Find<QLabel>(schedule, "lblPayoff")
                    ->text()
                    .contains(QStringLiteral("Months saved: %1").arg(planned.payoff.monthsSaved)));

    Find<QPushButton>(schedule, "btnAddOneOff")->click();
    Find<QTableWidget>(schedule, "grdOneOffs")->item(0, 0)->setText("2027-06-15");
    Find<QTableWidget>(schedule, "grdOneOffs")->item(0, 1)->setData(Qt::EditRole, 10000.0);
    ASSERT_EQ(schedule.CurrentPlan().oneOffs.size(), 1u);
    // January 2026 is month 1, so June 2027 is month 12 + 6 = 18. Row 17 then shows the monthly
    // 200 and the one-off 10,000 together.
    EXPECT_EQ(schedule.CurrentPlan().oneOffs[0].month, 18);
    EXPECT_EQ(Find<QTableWidget>(schedule, "grdSchedule")->item(17, 3)->text(), "$10,200.00");

    // The first month past the term. The limit is the loan's 360 months, although the extras
    // already repay it sooner.
    Find<QTableWidget>(schedule, "grdOneOffs")->item(0, 0)->setText("361");
    EXPECT_TRUE(Find<QLabel>(schedule, "lblPlanError")->isVisibleTo(&schedule));
    EXPECT_EQ(Find<QLabel>(schedule, "lblPlanError")->text(),
              "One-off extras: A one-off extra payment falls in month 361, outside the term of "
              "360 months.");
    Find<QTableWidget>(schedule, "grdOneOffs")->item(0, 0)->setText("soon");
    EXPECT_TRUE(Find<QLabel>(schedule, "lblPlanError")
                    ->text()
                    .contains("'soon' is neither a month number"));
    // With its only one-off gone, the plan is valid again: the error disappears and the monthly
    // extra stays in force.
    Find<QPushButton>(schedule, "btnRemoveOneOff")->click();
    EXPECT_FALSE(Find<QLabel>(schedule, "lblPlanError")->isVisibleTo(&schedule));
    EXPECT_TRUE(schedule.CurrentPlan().oneOffs.empty());
    EXPECT_EQ(TableRows(), rowsWithoutOneOff);
}

// While an input is invalid, nothing of the last valid plan shows or leaves
// the window, and the one-off it cannot use is named, also once the window
// opens again.
TEST_F(ScheduleTest, AnInvalidInputLeavesNoResultToShowOrGiveOut) {
    // `name` labels the case in a failure, `month` is typed into the one-off's first column, and
    // `problem` is the part of the message to look for.
    struct Case {
        const char* name;
        const char* month;
        const char* problem;
    };
    // With the first payment in January 2026 as month 1, December 2025 counts as month 0, just
    // before the term begins.
    const Case cases[] = {
        {"past the term", "500", "falls in month 500, outside the term of 360 months"},
        {"neither month nor date", "soon", "'soon' is neither a month number nor a date"},
        {"dated before the first payment", "2025-12-15", "falls in month 0, outside the term"},
    };
    Open();
    DoubleClick(4, 6);
    TfrmSchedule& schedule = Schedule();
    Find<QDateEdit>(schedule, "dteFirstPayment")->setDate(QDate(2026, 1, 31));
    Find<QPushButton>(schedule, "btnAddOneOff")->click();
    QTableWidget* oneOffs = Find<QTableWidget>(schedule, "grdOneOffs");
    oneOffs->item(0, 1)->setData(Qt::EditRole, 10000.0);
    // Hides the fixture's member of the same name, so the CSV file is kept apart from the settings
    // file.
    QTemporaryDir folder;
    const QString path = folder.filePath("schedule.csv");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Month 60 makes the plan valid before each case. There are then results to lose, and the
        // empty table checked next cannot be left over from the case before.
        oneOffs->item(0, 0)->setText("60");
        ASSERT_FALSE(Find<QLabel>(schedule, "lblPlanError")->isVisibleTo(&schedule));
        ASSERT_GT(TableRows(), 0);
        oneOffs->item(0, 0)->setText(c.month);
        ExpectNotCalculated(c.problem);
        // Cleared so that the refused export must account for exactly one message.
        messages.clear();
        EXPECT_FALSE(schedule.ExportCsvTo(path));
        EXPECT_FALSE(QFile::exists(path));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(c.problem)) << messages[0].toStdString();
    }
    // Closing hides the window without destroying it, so `schedule` and `oneOffs` stay valid. The
    // input of the last case is still there and must be refused again when the window reopens.
    schedule.close();
    DoubleClick(4, 6);
    ASSERT_TRUE(Showing());
    ExpectNotCalculated("falls in month 0, outside the term");

    oneOffs->item(0, 0)->setText("60");
    // With a valid month the same path can be written, so the refusals above came from the input
    // and not from the file.
    EXPECT_TRUE(schedule.ExportCsvTo(path));
    for (const char* name : {"btnCopy", "btnExport", "btnPrint"})
        EXPECT_TRUE(Find<QPushButton>(schedule, name)->isEnabled()) << name;
}

// A click on a row, or Enter on it, pays its extra each month.
TEST_F(ScheduleTest, AWhatIfRowPaysItsExtraByClickOrEnter) {
    Open();
    DoubleClick(4, 6);
    TfrmSchedule& schedule = Schedule();
    QTableWidget* whatIf = Find<QTableWidget>(schedule, "grdWhatIf");
    // The table has to be the page in front, or the mouse click below would not reach it.
    Find<QTabWidget>(schedule, "tabResults")->setCurrentWidget(whatIf);
    ASSERT_EQ(Find<QTableWidget>(schedule, "grdWhatIf")->rowCount(), engine::kWhatIfRows);
    EXPECT_EQ(Find<QTableWidget>(schedule, "grdWhatIf")->item(0, 0)->text(), "$0.00");
    EXPECT_EQ(Find<QTableWidget>(schedule, "grdWhatIf")->item(2, 0)->text(), "$100.00");
    // Read before the click, because the click changes the plan and with it the results.
    const QString interest = Find<QTableWidget>(schedule, "grdWhatIf")->item(2, 3)->text();
    QTest::mouseClick(Find<QTableWidget>(schedule, "grdWhatIf")->viewport(), Qt::LeftButton, {},
                      Find<QTableWidget>(schedule, "grdWhatIf")
                          ->visualItemRect(Find<QTableWidget>(schedule, "grdWhatIf")->item(2, 1))
                          .center());
    EXPECT_EQ(Find<QDoubleSpinBox>(schedule, "edtExtra")->value(), 100.0);
    // Amounts in the plan are whole cents, so 100.00 is 10000.
    EXPECT_EQ(schedule.CurrentPlan().monthlyExtra, 10000);
    // The schedule must end with the interest the row promised. The cents are formatted as money
    // first, because the cell holds text.
    EXPECT_EQ(QString::fromStdString(engine::MoneyText(schedule.CurrentSchedule().totals.interest,
                                                       engine::RegionalSettings::UnitedStates())),
              interest);

    whatIf->setFocus();
    QTest::keyClick(whatIf, Qt::Key_Down);
    ASSERT_EQ(whatIf->currentRow(), 3);
    // Moving to another row with the arrow keys changes nothing in the plan; the extra is taken
    // over when Return is pressed.
    EXPECT_EQ(Find<QDoubleSpinBox>(schedule, "edtExtra")->value(), 100.0);
    QTest::keyClick(whatIf, Qt::Key_Return);
    // Compared with the row's own text, so the test does not fix the amount of row 3, just that it
    // is above the 100.00 of row 2.
    EXPECT_EQ(QString::fromStdString(engine::MoneyText(schedule.CurrentPlan().monthlyExtra,
                                                       engine::RegionalSettings::UnitedStates())),
              whatIf->item(3, 0)->text());
    EXPECT_GT(schedule.CurrentPlan().monthlyExtra, 10000);
}

}  // namespace

// The window opens inside the screen's free area with every part in view and
// room for the results (also at twice the scale on 1280 x 1024, where the
// suite runs once more); a size the user gave it, larger than the screen, is
// fitted again when it reopens.
TEST_F(ScheduleTest, OpensInsideTheScreenWithEveryPartInViewAndUsable) {
    TfrmMain& frm = Open();
    // The part of the screen left free by panels and docks, so the window must not reach under
    // them.
    const QRect area = frm.screen()->availableGeometry();
    frm.ShowRepaymentSchedule(engine::kCentreColumn, engine::kCentreRow);
    ASSERT_TRUE(Showing());
    // The first round checks the window as it first opens, the second after it was made twice as
    // large as the free area and closed.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        // The frame geometry includes the title bar and the borders, which have to fit on the
        // screen as well.
        EXPECT_TRUE(area.contains(Schedule().frameGeometry()));
        for (const char* name : {"btnClose", "btnPrint", "btnCopy", "btnExport", "chkYearly",
                                 "lblTotals", "lblPayoff", "lblLoan", "tabResults", "grdOneOffs",
                                 "btnAddOneOff", "cmbAfterOneOff", "dteFirstPayment"}) {
            const auto* part = Find<QWidget>(Schedule(), name);
            // The parts may sit inside nested widgets, so their position is translated to the
            // schedule window before the comparison.
            EXPECT_TRUE(Schedule().rect().contains(
                QRect(part->mapTo(&Schedule(), QPoint(0, 0)), part->size())))
                << name;
            // Lying inside the window is not enough: a part squeezed below its least width would
            // cut off its text.
            EXPECT_GE(part->width(), part->minimumSizeHint().width()) << name;
        }
        // Eight months of the table show at once, and the chart gets its least height.
        const auto* table = Find<QTableWidget>(Schedule(), "grdSchedule");
        // The viewport leaves out the column titles, so its height is what the rows really get.
        EXPECT_GE(table->viewport()->height(), 8 * table->verticalHeader()->defaultSectionSize());
        EXPECT_GE(table->height(), Find<QWidget>(Schedule(), "chtBalance")->minimumHeight());
        Schedule().resize(area.size() * 2);
        Schedule().close();
        frm.ShowRepaymentSchedule(engine::kCentreColumn, engine::kCentreRow);
    }
}
