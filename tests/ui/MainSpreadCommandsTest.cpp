// The commands that read the spread, and reaching them from the keyboard: a
// field typed into and not yet left counts before any of them runs, the grid
// is in the Tab order, and the File menu offers what the grid's menu does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <functional>

#include "MainWindowFixture.h"
#include "ui/Schedule.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/FixedPointEdit.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpreadGrid.h"

namespace {

const QString kMathError = QStringLiteral(
    "Valid results cannot be calculated using\nthe variables you have entered.\n\n"
    "Please try again with reasonable values.");
const QString kTermMessage = QStringLiteral("The number of months must be between 1 and 999.");

class SpreadCommandsTest : public MainWindowTest {
public:
    TfrmSchedule* Schedule() const { return window->findChild<TfrmSchedule*>(); }
    bool ScheduleShown() const { return Schedule() != nullptr && Schedule()->isVisible(); }
    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }

    // A clean start for one command: no export file, an empty clipboard, no
    // window or message seen yet. Returns the path the export is answered with.
    QString CleanStart() {
        const QString exportPath = folder.filePath(QStringLiteral("spread.csv"));
        QFile::remove(exportPath);
        QGuiApplication::clipboard()->clear();
        modals.seen.clear();
        messages.clear();
        return exportPath;
    }

    // Answers the next file dialog with `path`.
    static void AnswerFileDialog(const QString& path) {
        AnswerNextModal<QFileDialog>(
            [path](QFileDialog& dialog) {
                dialog.selectFile(path);
                QMetaObject::invokeMethod(&dialog, "accept");
            },
            0, 100);
    }
};

// A command, how it is given, and what shows that it ran.
struct SpreadCommandCase {
    const char* name;
    std::function<void(TfrmMain&, const QString& exportPath)> give;
    std::function<bool(const SpreadCommandsTest&, const ModalWatcher&, const QString& exportPath)>
        ran;
};

bool PreviewShown(const SpreadCommandsTest&, const ModalWatcher& modals, const QString&) {
    return modals.seen.contains("TfrmPreview");
}

const SpreadCommandCase kSpreadCommands[] = {
    {"tool bar Print",
     [](TfrmMain& frm, const QString&) {
         QTest::mouseClick(Find<QToolButton>(frm, "btnPrint"), Qt::LeftButton);
     },
     PreviewShown},
    {"File > Print",
     [](TfrmMain& frm, const QString&) { Find<QAction>(frm, "mnuFilePrint")->trigger(); },
     PreviewShown},
    {"context menu Print Preview",
     [](TfrmMain& frm, const QString&) { Find<QAction>(frm, "mnuPopPrint")->trigger(); },
     PreviewShown},
    {"File > Export Spread...",
     [](TfrmMain& frm, const QString& path) {
         SpreadCommandsTest::AnswerFileDialog(path);
         Find<QAction>(frm, "mnuFileExportSpread")->trigger();
     },
     [](const SpreadCommandsTest&, const ModalWatcher&, const QString& path) {
         QFile file(path);
         return file.open(QIODevice::ReadOnly) && file.readAll().contains("260000");
     }},
    {"File > Copy Spread by Ctrl+Shift+C",
     [](TfrmMain& frm, const QString&) {
         QTest::keyClick(Find<CurrencyEdit>(frm, "edtLoan"), Qt::Key_C,
                         Qt::ControlModifier | Qt::ShiftModifier);
     },
     [](const SpreadCommandsTest& test, const ModalWatcher&, const QString&) {
         return test.Clipboard().contains("$260,000");
     }},
    {"File > Repayment Schedule...",
     [](TfrmMain& frm, const QString&) { Find<QAction>(frm, "mnuFileSchedule")->trigger(); },
     [](const SpreadCommandsTest& test, const ModalWatcher&, const QString&) {
         return test.ScheduleShown() &&
                Find<QLabel>(*test.Schedule(), "lblLoan")->text().contains("260,000");
     }},
    {"context menu Repayment Schedule...",
     [](TfrmMain& frm, const QString&) { Find<QAction>(frm, "mnuPopSchedule")->trigger(); },
     [](const SpreadCommandsTest& test, const ModalWatcher&, const QString&) {
         return test.ScheduleShown() &&
                Find<QLabel>(*test.Schedule(), "lblLoan")->text().contains("260,000");
     }},
};

}  // namespace

// Typing 260000 and, still in the field, giving the command: the output is
// that of 260000, calculated as leaving the field would, not of the last grid.
TEST_F(SpreadCommandsTest, AFieldNotYetLeftCountsBeforeTheCommand) {
    for (const SpreadCommandCase& c : kSpreadCommands) {
        SCOPED_TRACE(c.name);
        const QString exportPath = CleanStart();
        TfrmMain& frm = Open();
        auto* loan = Find<CurrencyEdit>(frm, "edtLoan");
        Type(loan, "260000");
        c.give(frm, exportPath);
        QApplication::processEvents();
        EXPECT_EQ(frm.SavedValues().loan, 260000);
        EXPECT_TRUE(c.ran(*this, modals, exportPath));
        EXPECT_TRUE(messages.empty());
        if (Schedule() != nullptr) Schedule()->close();
        window.reset();
    }
}

// The range message and the math error come as on leaving, and nothing is
// printed, copied or shown from the defaults the error put back.
TEST_F(SpreadCommandsTest, ACommandAfterAFailedCalculationDoesNotRun) {
    for (const SpreadCommandCase& c : kSpreadCommands) {
        SCOPED_TRACE(c.name);
        const QString exportPath = CleanStart();
        TfrmMain& frm = Open();
        QTest::mouseClick(Find<RadioGroup>(frm, "rgCalculate")->Button(1), Qt::LeftButton);
        Type(Find<FixedPointEdit>(frm, "edtTerm"), "200000");
        c.give(frm, exportPath);
        QApplication::processEvents();
        EXPECT_EQ(messages, (std::vector<QString>{kTermMessage, kMathError}));
        EXPECT_TRUE(PrintingDisabled());
        EXPECT_TRUE(modals.seen.isEmpty());
        EXPECT_FALSE(ScheduleShown());
        EXPECT_FALSE(QFile::exists(exportPath));
        EXPECT_TRUE(Clipboard().isEmpty());
        window.reset();
    }
}

// A field the user entered but did not change is not read again: the grid
// stays as it was, and the field keeps its text and the focus.
TEST_F(SpreadCommandsTest, AFieldNotEditedIsNotReadAgain) {
    TfrmMain& frm = Open();
    auto* term = Find<FixedPointEdit>(frm, "edtTerm");
    term->setFocus(Qt::MouseFocusReason);
    MarkGrid();
    Find<QAction>(frm, "mnuFileCopySpread")->trigger();
    EXPECT_FALSE(Recalculated());
    // The copy ran, of the spread the grid showed before the mark.
    EXPECT_TRUE(Clipboard().startsWith("Loan / Rate\t7.25%\t"));
    EXPECT_FALSE(Clipboard().contains("marked"));
    EXPECT_EQ(QApplication::focusWidget(), term);
}

// After a command took the text, the user goes on typing in the same field, and
// leaving it then calculates what was typed last.
TEST_F(SpreadCommandsTest, TheFieldGoesOnAfterTheCommandTookItsText) {
    TfrmMain& frm = Open();
    auto* loan = Find<CurrencyEdit>(frm, "edtLoan");
    Type(loan, "260000");
    Find<QAction>(frm, "mnuFileCopySpread")->trigger();
    EXPECT_EQ(QApplication::focusWidget(), loan);
    EXPECT_EQ(loan->text(), "260,000.00");
    QTest::keyClick(loan, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(loan, "270000");
    Tab(loan);
    EXPECT_EQ(frm.SavedValues().loan, 270000);
    EXPECT_EQ(loan->text(), "$270,000.00");
}

TEST_F(SpreadCommandsTest, TabAndShiftTabReachTheGridAfterThePanel) {
    TfrmMain& frm = Open();
    auto* grid = Find<SpreadGrid>(frm, "grdLS");
    auto* loan = Find<CurrencyEdit>(frm, "edtLoan");
    loan->setFocus(Qt::TabFocusReason);
    QWidget* beforeGrid = nullptr;
    for (int i = 0; i < 20 && QApplication::focusWidget() != grid; ++i) {
        beforeGrid = QApplication::focusWidget();
        Tab(beforeGrid);
    }
    ASSERT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(beforeGrid->parentWidget()->objectName(), "rgCalculate");
    EXPECT_EQ(grid->SelectedColumn(), engine::kCentreColumn);
    EXPECT_EQ(grid->SelectedRow(), engine::kCentreRow);
    // Tab goes on from the grid rather than from cell to cell.
    Tab(grid);
    EXPECT_EQ(QApplication::focusWidget(), loan);
    QTest::keyClick(loan, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

TEST_F(SpreadCommandsTest, EnterAndCtrlCInTheGrid) {
    TfrmMain& frm = Open();
    auto* grid = Find<SpreadGrid>(frm, "grdLS");
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_TRUE(ScheduleShown());
    EXPECT_TRUE(Find<QLabel>(*Schedule(), "lblLoan")
                    ->text()
                    .contains(Cell(0, engine::kCentreRow).trimmed()));
    Schedule()->close();
    QApplication::setActiveWindow(&frm);
    grid->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Clipboard().startsWith(Cell(0, 0).trimmed()));
}

// The program's own items say what they do in the status bar; an item without
// a tip brings back the hint under the mouse instead of leaving a wrong one.
TEST_F(SpreadCommandsTest, StatusBarSaysWhatTheSpreadsItemsDo) {
    TfrmMain& frm = Open();
    // A menu's items report to the menu bar that opened it.
    auto* menu = Find<QMenuBar>(frm, "MainMenu1");
    auto* status = Find<QStatusBar>(frm, "StatusBar1");
    for (const char* name : {"mnuFileExportSpread", "mnuFileCopySpread", "mnuFileSchedule"}) {
        SCOPED_TRACE(name);
        auto* item = Find<QAction>(frm, name);
        ASSERT_FALSE(item->statusTip().isEmpty());
        item->showStatusText(menu);
        EXPECT_EQ(status->currentMessage(), item->statusTip());
    }
    Find<QAction>(frm, "mnuFilePrint")->showStatusText(menu);
    EXPECT_NE(status->currentMessage(), Find<QAction>(frm, "mnuFileSchedule")->statusTip());
}

// Copy Spread, below the window's own items, is kept apart from Exit.
TEST_F(SpreadCommandsTest, GridMenuHasASeparatorBetweenExitAndCopySpread) {
    TfrmMain& frm = Open();
    auto* grid = Find<SpreadGrid>(frm, "grdLS");
    auto* menu = Find<QMenu>(frm, "mnuPop");
    QStringList texts;
    QTimer::singleShot(50, [&] {
        for (const QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        menu->close();
    });
    emit grid->customContextMenuRequested(grid->viewport()->rect().center());
    QTest::qWait(100);
    EXPECT_EQ(texts, (QStringList{"&Print Preview", "Repayment &Schedule...", "&About...", "-",
                                  "E&xit", "-", "&Copy Spread"}));
}
