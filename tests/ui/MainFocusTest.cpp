// Where the focus goes and when a field counts as left: coming back from
// another program, menus, the messages of the error handler, and what an
// unfocused field shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>

#include "MainWindowFixture.h"
#include "print/Qrchart.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/FixedPointEdit.h"
#include "widgets/RadioGroup.h"

namespace {

const QString kMathError = QStringLiteral(
    "Valid results cannot be calculated using\nthe variables you have entered.\n\n"
    "Please try again with reasonable values.");
const QString kOtherError = QStringLiteral("An unidentified error has occurred.");
const QString kTermMessage = QStringLiteral("The number of months must be between 1 and 999.");

// The keyboard focus goes to another program and comes back: the platform
// reports that no window of the program has it, then gives it back to `window`.
void LeaveForAnotherProgram() {
    emit qApp->focusWindowChanged(nullptr);
    QApplication::setActiveWindow(nullptr);
}
void ComeBackFromAnotherProgram(QWidget* window) {
    QApplication::setActiveWindow(window);
    emit qApp->focusWindowChanged(window->windowHandle());
}

class FocusTest : public MainWindowTest {
protected:
    // Real message boxes, answered as soon as they show, so that the window's
    // activation after each of them happens as it does for the user.
    void UseRealMessageBoxes() {
        SetInformationHook({});
        boxes.SetAnswer([this](QDialog& box) {
            messages.push_back(static_cast<QMessageBox&>(box).text());
            return true;
        });
    }

    ModalWatcher boxes{{"QMessageBox"}};
};

TEST_F(FocusTest, ComingBackFromAnotherProgramKeepsTheFieldAsTheUserLeftIt) {
    TfrmMain& frm = Open();
    Type(Find<FixedPointEdit>(frm, "edtTerm"), "12");
    MarkGrid();
    LeaveForAnotherProgram();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    ComeBackFromAnotherProgram(&frm);
    ASSERT_EQ(QApplication::activeWindow(), &frm);
    EXPECT_EQ(QApplication::focusWidget(), Find<FixedPointEdit>(frm, "edtTerm"));
    EXPECT_EQ(Find<FixedPointEdit>(frm, "edtTerm")->text(), "12");
    EXPECT_FALSE(Recalculated());

    // Coming back from another window of the program still starts at the first input.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(&frm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    EXPECT_EQ(QApplication::focusWidget(), Find<CurrencyEdit>(frm, "edtLoan"));
    EXPECT_TRUE(Recalculated());
}

// Opening and closing a menu, from the keyboard or not, leaves the field
// focused and unleft: nothing is applied, no range message shows.
TEST_F(FocusTest, MenusDoNotLeaveTheField) {
    struct Case {
        const char* name;
        std::function<void(TfrmMain&)> openAndClose;
    };
    const auto escapeAll = [] {
        for (int i = 0; i < 3; ++i) {
            QWidget* target = QApplication::activePopupWidget() != nullptr
                                  ? QApplication::activePopupWidget()
                                  : QApplication::focusWidget();
            QTest::keyClick(target, Qt::Key_Escape);
        }
    };
    const Case cases[] = {
        {"Alt+F, Escape",
         [&](TfrmMain& frm) {
             QTest::keyClick(Find<FixedPointEdit>(frm, "edtTerm"), Qt::Key_F, Qt::AltModifier);
             EXPECT_NE(QApplication::activePopupWidget(), nullptr);
             escapeAll();
         }},
        {"menu bar keyboard mode",
         [&](TfrmMain& frm) {
             Find<QMenuBar>(frm, "MainMenu1")->setFocus(Qt::MenuBarFocusReason);
             Find<FixedPointEdit>(frm, "edtTerm")->setFocus(Qt::MenuBarFocusReason);
         }},
        {"context menu",
         [&](TfrmMain& frm) {
             Find<QMenu>(frm, "mnuPop")->popup(frm.mapToGlobal(QPoint(300, 300)));
             escapeAll();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& frm = Open();
        Type(Find<FixedPointEdit>(frm, "edtTerm"), "0");
        MarkGrid();
        c.openAndClose(frm);
        EXPECT_EQ(QApplication::focusWidget(), Find<FixedPointEdit>(frm, "edtTerm"));
        EXPECT_EQ(Find<FixedPointEdit>(frm, "edtTerm")->text(), "0");
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(Recalculated());
        messages.clear();
    }
}

TEST_F(FocusTest, GoingOnFromTheMenuBarToAnotherFieldLeavesTheField) {
    TfrmMain& frm = Open();
    Type(Find<FixedPointEdit>(frm, "edtTerm"), "240");
    MarkGrid();
    Find<QMenuBar>(frm, "MainMenu1")->setFocus(Qt::MenuBarFocusReason);
    EXPECT_FALSE(Recalculated());
    Find<CurrencyEdit>(frm, "edtLoan")->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(Recalculated());
    EXPECT_EQ(frm.SavedValues().months, 240);
}

// After the message, the focus is in the field whose text the calculation
// could not read, so the user can mend it; the next Tab tries again.
TEST_F(FocusTest, AnUnreadableFieldGetsTheFocusAfterTheMessage) {
    struct Case {
        const char* field;
        const char* text;
        std::vector<QString> messages;
    };
    const Case cases[] = {{"Rate", "", {kOtherError}},
                          {"Months", "", {kOtherError}},
                          {"Months", "99999999999", {kTermMessage, kOtherError}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        messages.clear();
        TfrmMain& frm = Open();
        UseRealMessageBoxes();
        QLineEdit* field = c.field == std::string("Rate")
                               ? static_cast<QLineEdit*>(Find<FixedPointEdit>(frm, "edtInterest"))
                               : static_cast<QLineEdit*>(Find<FixedPointEdit>(frm, "edtTerm"));
        Find<CurrencyEdit>(frm, "edtLoan")->setFocus(Qt::MouseFocusReason);
        Type(field, c.text);
        if (QString(c.text).isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
        Tab(field);
        QApplication::processEvents();
        ASSERT_EQ(messages, c.messages);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_TRUE(PrintingDisabled());

        Type(field, "12");
        Tab(field);
        EXPECT_EQ(messages, c.messages);
        EXPECT_TRUE(PrintingEnabled());
    }
}

// Preparing the chart reads every field, the totals last; those reads are not
// the calculation's, so a conversion failure from elsewhere moves no focus.
TEST_F(FocusTest, TheChartsReadsDoNotChooseTheFieldAnErrorFocuses) {
    TfrmMain& frm = Open();
    frm.mnuFilePrintClick();
    QApplication::setActiveWindow(&frm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    auto* loan = Find<CurrencyEdit>(frm, "edtLoan");
    ASSERT_EQ(QApplication::focusWidget(), loan);
    frm.AppOnException(std::make_exception_ptr(engine::ConversionError("not a number")));
    EXPECT_EQ(messages, std::vector<QString>{kOtherError});
    EXPECT_EQ(QApplication::focusWidget(), loan);
}

TEST_F(FocusTest, ARangeMessageFollowedByAMathErrorLeavesPrintingOff) {
    TfrmMain& frm = Open();
    UseRealMessageBoxes();
    QTest::mouseClick(Find<RadioGroup>(frm, "rgCalculate")->Button(1), Qt::LeftButton);
    Type(Find<FixedPointEdit>(frm, "edtTerm"), "200000");
    Tab(Find<FixedPointEdit>(frm, "edtTerm"));
    QApplication::processEvents();
    EXPECT_EQ(messages, (std::vector<QString>{kTermMessage, kMathError}));
    EXPECT_EQ(Find<FixedPointEdit>(frm, "edtTerm")->text(), "360");
    EXPECT_TRUE(PrintingDisabled());
}

// What the currency field shows is what is calculated: leaving it without typing
// gives the grid that typing the shown digits gives.
TEST_F(FocusTest, LeavingACurrencyFieldTakesTheDigitsItShows) {
    TfrmMain& frm = Open();
    ASSERT_NE(Find<CurrencyEdit>(frm, "edtPayment")->Value(), static_cast<long double>(786.7));
    QTest::mouseClick(Find<RadioGroup>(frm, "rgCalculate")->Button(1), Qt::LeftButton);
    Find<CurrencyEdit>(frm, "edtPayment")->setFocus(Qt::MouseFocusReason);
    Tab(Find<CurrencyEdit>(frm, "edtPayment"));
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtPayment")->Value(), static_cast<long double>(786.7));
    const QString tabbedCentre = Cell(4, 6);
    const QString tabbedCorner = Cell(1, 1);

    Type(Find<CurrencyEdit>(frm, "edtPayment"), "786.70");
    Tab(Find<CurrencyEdit>(frm, "edtPayment"));
    EXPECT_EQ(Cell(4, 6), tabbedCentre);
    EXPECT_EQ(Cell(1, 1), tabbedCorner);
}

TEST_F(FocusTest, AFieldWithoutTheFocusShowsTheStartOfItsText) {
    TfrmMain& frm = Open();
    Find<FixedPointEdit>(frm, "edtTerm")->setFocus(Qt::MouseFocusReason);
    Find<CurrencyEdit>(frm, "edtLoan")->SetValue(-99999999999.0L);
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->text(), "($99,999,999,999.00)");
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->cursorPosition(), 0);

    Type(Find<CurrencyEdit>(frm, "edtLoan"), "-99999999999");
    Tab(Find<CurrencyEdit>(frm, "edtLoan"));
    ASSERT_NE(QApplication::focusWidget(), Find<CurrencyEdit>(frm, "edtLoan"));
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->text(), "($99,999,999,999.00)");
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->cursorPosition(), 0);
}

TEST_F(FocusTest, ShiftF10OpensTheContextMenu) {
    TfrmMain& frm = Open();
    QWidget* button = Find<RadioGroup>(frm, "rgCalculate")->Button(0);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(Find<QMenu>(frm, "mnuPop")->isVisible());
    Find<QMenu>(frm, "mnuPop")->hide();
}

}  // namespace

namespace {

// A chart that could not be written names its file and the reason, instead of
// the message for errors the user can do nothing about.
TEST_F(FocusTest, AFailedPrintIsReportedWithItsOwnText) {
    TfrmMain& frm = Open();
    const QString text = QStringLiteral(
        "The chart could not be written to the file\n/x/y.pdf:\nNo such file or directory.");
    frm.AppOnException(std::make_exception_ptr(PrintError(text.toStdString())));
    EXPECT_EQ(messages, std::vector<QString>{text});
    EXPECT_TRUE(PrintingDisabled());
}

}  // namespace

namespace {

TEST_F(FocusTest, FieldsAndTheYellowCrossKeepBlackTextUnderADarkPalette) {
    const QPalette previous = QApplication::palette();
    QPalette dark = previous;
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    QApplication::setPalette(dark);
    TfrmMain& frm = Open();
    for (QLineEdit* field : {static_cast<QLineEdit*>(Find<CurrencyEdit>(frm, "edtLoan")),
                             static_cast<QLineEdit*>(Find<CurrencyEdit>(frm, "edtPayment")),
                             static_cast<QLineEdit*>(Find<CurrencyEdit>(frm, "edtTotalPaid"))})
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(Find<SpreadGrid>(frm, "grdLS")->CellTextColor(4, 1), QColor(Qt::black));
    EXPECT_EQ(Find<SpreadGrid>(frm, "grdLS")->CellTextColor(1, 6), QColor(Qt::black));
    EXPECT_EQ(Find<SpreadGrid>(frm, "grdLS")->CellTextColor(1, 1), QColor(Qt::white));
    window.reset();
    QApplication::setPalette(previous);
}

}  // namespace
