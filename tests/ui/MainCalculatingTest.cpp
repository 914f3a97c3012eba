// What recalculates and what does not, the term's range message, and the error handler.

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QWidget>
#include <span>

#include "MainWindowFixture.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/FixedPointEdit.h"
#include "widgets/RadioGroup.h"

namespace {
// The tests compare the recorded messages as a whole vector, so this text has to match the
// reported one character for character, line breaks included.
const QString kMathError = QStringLiteral(
    "Valid results cannot be calculated using\nthe variables you have entered.\n\n"
    "Please try again with reasonable values.");
const QString kTermMessage = QStringLiteral("The number of months must be between 1 and 999.");
}  // namespace

using CalculatingTest = MainWindowTest;

// Each field is entered and left with its value untouched. The grid is marked after the focus has
// arrived, so what Recalculated() reports comes from the Tab and not from entering the field.
TEST_F(CalculatingTest, LeavingAnyInputFieldRecalculatesEvenUnchanged) {
    TfrmMain& frm = Open();
    // The casts give the braced list a single element type; with CurrencyEdit* and FixedPointEdit*
    // mixed, no initializer list could be deduced for the loop.
    for (QWidget* field : {static_cast<QWidget*>(Find<CurrencyEdit>(frm, "edtLoan")),
                           static_cast<QWidget*>(Find<FixedPointEdit>(frm, "edtTerm")),
                           static_cast<QWidget*>(Find<FixedPointEdit>(frm, "edtInterest")),
                           static_cast<QWidget*>(Find<CurrencyEdit>(frm, "edtPayment"))}) {
        SCOPED_TRACE(field->accessibleName().toStdString());
        field->setFocus(Qt::MouseFocusReason);
        MarkGrid();
        Tab(field);
        EXPECT_TRUE(Recalculated());
    }
}

// The field first holds 200000 and one more 0 key makes it 2000000. The grid must stay as marked
// until Tab leaves the field, and then the centre row shows the new amount.
TEST_F(CalculatingTest, TypingAloneDoesNotRecalculate) {
    TfrmMain& frm = Open();
    Type(Find<CurrencyEdit>(frm, "edtLoan"), "200000");
    MarkGrid();
    QTest::keyClicks(Find<CurrencyEdit>(frm, "edtLoan"), "0");
    EXPECT_FALSE(Recalculated());
    Tab(Find<CurrencyEdit>(frm, "edtLoan"));
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->Value(), 2000000);
    EXPECT_EQ(Cell(0, 6), " $2,000,000");
    EXPECT_EQ(QApplication::focusWidget(), Find<FixedPointEdit>(frm, "edtTerm"));
}

// The grid click and the print command share one negative check after both, so a recalculation
// from either fails it. The increment click then proves that the mark does react.
TEST_F(CalculatingTest, ClickingAnIncrementRecalculatesAndNothingElseDoes) {
    TfrmMain& frm = Open();
    Find<SpreadGrid>(frm, "grdLS")->setFocus(Qt::MouseFocusReason);
    MarkGrid();
    QTest::mouseClick(Find<SpreadGrid>(frm, "grdLS")->viewport(), Qt::LeftButton, {},
                      QPoint(100, 30));
    Find<QToolButton>(frm, "btnPrint")->click();
    EXPECT_FALSE(Recalculated());
    QTest::mouseClick(Find<RadioGroup>(frm, "rgInterest")->Button(7), Qt::LeftButton);
    EXPECT_TRUE(Recalculated());
    // Column 1 lies three steps left of the centre column 4. With the centre at 8.75 % and this
    // button's step of 1 point, 8.75 - 3 = 5.75.
    EXPECT_EQ(Cell(1, 0), "  5.75%");
}

// Tests both limits from both sides: 0 and 1000 are refused, 1 and 999 pass. A refused term keeps
// the focus but is neither corrected nor kept out of the calculation.
TEST_F(CalculatingTest, TermOutsideOneTo999GivesTheMessageAndKeepsTheFocus) {
    struct Case {
        const char* term;
        bool message;
    };
    for (const Case c :
         {Case{"0", true}, Case{"1000", true}, Case{"1", false}, Case{"999", false}}) {
        SCOPED_TRACE(c.term);
        TfrmMain& frm = Open();
        Type(Find<FixedPointEdit>(frm, "edtTerm"), c.term);
        MarkGrid();
        Tab(Find<FixedPointEdit>(frm, "edtTerm"));
        EXPECT_EQ(messages,
                  c.message ? std::vector<QString>{kTermMessage} : std::vector<QString>{});
        EXPECT_EQ(QApplication::focusWidget(),
                  c.message ? static_cast<QWidget*>(Find<FixedPointEdit>(frm, "edtTerm"))
                            : Find<FixedPointEdit>(frm, "edtInterest"));
        // The spread is recalculated with the term the field holds.
        EXPECT_TRUE(Recalculated());
        EXPECT_EQ(frm.SavedValues().months, QString(c.term).toDouble());
        // Without this the next case would also see this case's message and its exact comparison
        // would fail.
        messages.clear();
    }
}

TEST_F(CalculatingTest, TermZeroGivesZeroPayments) {
    TfrmMain& frm = Open();
    Type(Find<FixedPointEdit>(frm, "edtTerm"), "0");
    Tab(Find<FixedPointEdit>(frm, "edtTerm"));
    EXPECT_EQ(Cell(4, 6), " $0.00");
    // Nothing is paid over zero months, so interest paid is total paid less the loan: 0 - 100000.
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtInterestPaid")->Value(), -100000);
}

// A math error in each mode: the message, the mode's defaults back, the focus,
// the grid recalculated with them, and printing disabled last.
struct MathErrorCase {
    // Index of the button in rgCalculate, which selects the value to calculate: 0 the payment, 1
    // the loan, 2 the rate, 3 the term.
    int mode;
    // Accessible name of the field that must have the focus after the error. It is Loan except in
    // mode 1, where the loan itself is the result.
    const char* focus;
    // Text of the centre cell, column 4 and row 6, once the defaults are calculated again, with
    // its leading space.
    const char* centre;
};

// GoogleTest finds this overload through the argument's type and uses it to describe the parameter
// in its output.
void PrintTo(const MathErrorCase& c, std::ostream* os) {
    *os << "mode " << c.mode << ", focus on " << c.focus << ", centre \"" << c.centre << '"';
}

class MathErrorTest : public MainWindowTest, public testing::WithParamInterface<MathErrorCase> {};

// The term is first moved from its default to 240, so finding 360 afterwards proves that the
// defaults were put back and not merely left alone.
TEST_P(MathErrorTest, RestoresTheDefaultsAndRecalculates) {
    const MathErrorCase& c = GetParam();
    TfrmMain& frm = Open();
    QTest::mouseClick(Find<RadioGroup>(frm, "rgCalculate")->Button(c.mode), Qt::LeftButton);
    Type(Find<FixedPointEdit>(frm, "edtTerm"), "240");
    Tab(Find<FixedPointEdit>(frm, "edtTerm"));
    // Values no spread can be calculated for: a rate of -1200 % or below in the
    // modes that take a rate, a loan amount below zero in rates mode.
    if (c.mode == 2) {
        QTest::mouseClick(Find<RadioGroup>(frm, "rgLoan")->Button(1), Qt::LeftButton);
        Type(Find<CurrencyEdit>(frm, "edtLoan"), "1000");
        Tab(Find<CurrencyEdit>(frm, "edtLoan"));
    } else {
        Find<FixedPointEdit>(frm, "edtInterest")->setFocus(Qt::MouseFocusReason);
        // Divided by 12, -1200 % a year is -100 % a month, a growth factor of zero. At -1300 % the
        // factor is 1 - 13/12, about -0.083, and the neighbouring columns are too few points away
        // to change that.
        Find<FixedPointEdit>(frm, "edtInterest")->SetValue(-1300);
        Tab(Find<FixedPointEdit>(frm, "edtInterest"));
    }
    ASSERT_EQ(messages, std::vector<QString>{kMathError});
    // The calculated field is left to the recalculation.
    if (c.mode != 3) {
        EXPECT_EQ(Find<FixedPointEdit>(frm, "edtTerm")->text(), "360");
    }
    if (c.mode != 1) {
        EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->Value(), 100000);
    }
    if (c.mode != 2) {
        EXPECT_EQ(Find<FixedPointEdit>(frm, "edtInterest")->text(), "8.750");
    }
    if (c.mode != 0) {
        // The expected value is the double 786.7 widened to long double. EXPECT_EQ compares
        // exactly, and where long double is the wider type the literal 786.7L would be a different
        // number.
        EXPECT_EQ(Find<CurrencyEdit>(frm, "edtPayment")->Value(), static_cast<long double>(786.7));
    }
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), c.focus);
    EXPECT_EQ(Cell(4, 6), c.centre);
    EXPECT_TRUE(PrintingDisabled());

    // The next calculation the user starts enables printing again.
    Tab(QApplication::focusWidget());
    EXPECT_TRUE(PrintingEnabled());
}

// The centres are the defaults solved for one another: 100000 at 8.75 % over 360 months costs
// 786.70 a month, so each mode gives back the one value it does not take as input.
INSTANTIATE_TEST_SUITE_P(EveryMode, MathErrorTest,
                         testing::Values(MathErrorCase{0, "Loan", " $786.70"},
                                         MathErrorCase{1, "Payment", " $100,000"},
                                         MathErrorCase{2, "Loan", " 8.750%"},
                                         MathErrorCase{3, "Loan", " 360.00"}));

// While the math error's message shows, the grid holds the texts of exactly
// the cells the calculation reached, in their order, and the summary written
// right after the centre; the defaults come back only after the message.
TEST_F(CalculatingTest, AMathErrorShowsTheCellsItReachedWhileItsMessageShows) {
    TfrmMain& frm = Open();
    QTest::mouseClick(Find<RadioGroup>(frm, "rgCalculate")->Button(1), Qt::LeftButton);
    const std::span<const engine::GridCell> order = engine::CellOrder(engine::Mode::Loan);
    QStringList shown;
    QString totalShown;
    engine::Spread spread;
    // The hook runs while the message is up, which is the one moment the partly filled grid can be
    // read. It has to record the messages itself for the check below, and it skips the term
    // message that comes first.
    SetInformationHook([&](const QString& text) {
        messages.push_back(text);
        if (text != kMathError) return;
        // Copied into a local, because the recalculation with the defaults that follows the
        // message gives the window another spread.
        spread = frm.LastSpread();
        for (const engine::GridCell& cell : order) shown << Cell(cell.column, cell.row);
        totalShown = Find<CurrencyEdit>(frm, "edtTotalPaid")->text();
    });
    // At 92000 months the 9.25 % column's growth factor exceeds a double; the
    // 8.75 % centre column still fits.
    Type(Find<FixedPointEdit>(frm, "edtTerm"), "92000");
    Tab(Find<FixedPointEdit>(frm, "edtTerm"));
    ASSERT_EQ(messages, (std::vector<QString>{kTermMessage, kMathError}));

    EXPECT_EQ(spread.inputs.values.months, 92000);
    ASSERT_TRUE(spread.error.has_value());
    ASSERT_TRUE(engine::SummaryReached(spread));
    // Fewer cells reached than the order holds means that the calculation stopped partway, which
    // is the situation under test.
    ASSERT_LT(spread.reached, static_cast<int>(order.size()));
    const engine::GridTexts texts =
        engine::FormatSpread(spread, engine::RegionalSettings::UnitedStates());
    for (int k = 0; k < spread.reached; ++k) {
        // GridTexts is indexed by row and then column, while Cell() takes the column first;
        // swapping them would compare the wrong cells.
        const engine::GridCell cell = order[static_cast<std::size_t>(k)];
        EXPECT_EQ(shown[k], QString::fromStdString(texts[cell.row][cell.column])) << k;
    }
    EXPECT_EQ(totalShown, QString::fromStdString(
                              engine::CurrencyText(static_cast<double>(spread.totalPaid), 2, 15,
                                                   engine::RegionalSettings::UnitedStates())));
}

// The loan is changed beforehand so that a return to the defaults would show. An emptied rate
// field is reported, but the field stays empty, the loan stays 123456 and the grid keeps its mark.
TEST_F(CalculatingTest, OtherErrorsAreOnlyReported) {
    TfrmMain& frm = Open();
    Type(Find<CurrencyEdit>(frm, "edtLoan"), "123456");
    Tab(Find<CurrencyEdit>(frm, "edtLoan"));
    Find<FixedPointEdit>(frm, "edtInterest")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Find<FixedPointEdit>(frm, "edtInterest"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Find<FixedPointEdit>(frm, "edtInterest"), Qt::Key_Delete);
    MarkGrid();
    Tab(Find<FixedPointEdit>(frm, "edtInterest"));
    EXPECT_EQ(messages, std::vector<QString>{"An unidentified error has occurred."});
    EXPECT_EQ(Find<FixedPointEdit>(frm, "edtInterest")->text(), "");
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->Value(), 123456);
    EXPECT_FALSE(Recalculated());
    EXPECT_TRUE(PrintingDisabled());
}

// Coming back to the window puts the focus into the mode's first input, and the
// field the user was in is left, so it recalculates.
TEST_F(CalculatingTest, ActivatingTheWindowFocusesTheFirstInput) {
    TfrmMain& frm = Open();
    Type(Find<FixedPointEdit>(frm, "edtInterest"), "9");
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Losing the window's activation does not commit the field: the text is still the bare 9 and
    // becomes 9.000 when the window is activated again.
    EXPECT_EQ(Find<FixedPointEdit>(frm, "edtInterest")->text(), "9");
    QApplication::setActiveWindow(&frm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    EXPECT_EQ(QApplication::focusWidget(), Find<CurrencyEdit>(frm, "edtLoan"));
    EXPECT_EQ(Find<FixedPointEdit>(frm, "edtInterest")->text(), "9.000");
    // Three steps of half a point left of the centre: 9 - 3 * 0.5 = 7.5, so the typed rate has
    // reached the grid.
    EXPECT_EQ(Cell(1, 0), "  7.5%");
}
