// Mode switching: the panel's layout per mode, the clean grid, the focus.

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>

#include "MainWindowFixture.h"
#include "ui/Hint.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/FixedPointEdit.h"
#include "widgets/NumericEdit.h"
#include "widgets/RadioGroup.h"

namespace {

// One row is the whole expected state of the panel after a switch. Groups and fields are named by
// accessible name, because GroupNamed and FieldNamed look them up that way.
struct ModeCase {
    int mode;
    const char* calculated;  // accessible name of the yellow, read-only field
    const char* left;        // accessible names of the groups in the slots
    const char* right;
    const char* hidden;
    const char* leftLabel;
    const char* rightLabel;
    const char* focus;
    const char* corner;
};

// Each row places three increment groups: two in the slots, one hidden. The hidden group is that
// of the calculated value, except in mode 3: Months has no increment group, so the interest group
// gives way. Mode 0 stands last so that it is reached by a real switch from mode 3.
const ModeCase kModes[] = {
    {1, "Loan", "Increment Payments By", "Increment Interest Rates By", "Increment Loan Amounts By",
     "Increment Payments By", "Increment Interest Rates By", "Months", " Pmt / Rate"},
    {2, "Rate", "Increment Loan Amounts By", "Increment Payments By", "Increment Interest Rates By",
     "Increment Loan Amounts By", "Increment Payments By", "Loan", " Loan / Pmt"},
    {3, "Months", "Increment Loan Amounts By", "Increment Payments By",
     "Increment Interest Rates By", "Increment Loan Amounts By", "Increment Payments By", "Loan",
     " Loan / Pmt"},
    {0, "Payment", "Increment Loan Amounts By", "Increment Interest Rates By",
     "Increment Payments By", "Increment Loan Amounts By", "Increment Interest Rates By", "Loan",
     " Loan / Rate"},
};

// The first column serves twice: as the name FieldNamed looks up and as the text compared with
// ModeCase::calculated. Its spelling must therefore match both.
const char* kHints[][3] = {
    // field, as input, as calculated
    {"Loan", "Enter Loan Amount", "Calculated Loan Amount"},
    {"Months", "Enter Term in Months", "Calculated Term in Months"},
    {"Rate", "Enter Interest Rate", "Calculated Interest Rate"},
    {"Payment", "Enter Monthly Payment", "Calculated Monthly Payment"},
};

// The panel's labels are sized to their text with one measurement, not by their
// size hint: the sizes must come out the same.
void ExpectLabelsFitTheirText(const TfrmMain& frm) {
    // Direct children only: a label nested deeper, inside a child widget of the panel, is not
    // measured here.
    for (const QLabel* label :
         Find<QFrame>(frm, "Panel1")->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->size(), label->sizeHint());
    }
}

}  // namespace

// The helpers dereference window, so a test must call Open() before using them.
class ModeTest : public MainWindowTest {
protected:
    // A real click on the button, so that the switch takes the same route as a user's. The mode
    // number doubles as the button's index in the group.
    void ClickMode(int mode) {
        QTest::mouseClick(Find<RadioGroup>(*window, "rgCalculate")->Button(mode), Qt::LeftButton);
    }

    NumericEdit* FieldNamed(const QString& name) const {
        // The casts bring two widget classes to one pointer type, which the braced list needs. No
        // match gives null, and the tests use the result unchecked, so names in the tables must be
        // exact.
        for (NumericEdit* field :
             {static_cast<NumericEdit*>(Find<CurrencyEdit>(*window, "edtLoan")),
              static_cast<NumericEdit*>(Find<FixedPointEdit>(*window, "edtTerm")),
              static_cast<NumericEdit*>(Find<FixedPointEdit>(*window, "edtInterest")),
              static_cast<NumericEdit*>(Find<CurrencyEdit>(*window, "edtPayment"))})
            if (field->accessibleName() == name) return field;
        return nullptr;
    }
    RadioGroup* GroupNamed(const QString& name) const {
        for (RadioGroup* group :
             {Find<RadioGroup>(*window, "rgLoan"), Find<RadioGroup>(*window, "rgInterest"),
              Find<RadioGroup>(*window, "rgPayments"), Find<RadioGroup>(*window, "rgCalculate")})
            if (group->accessibleName() == name) return group;
        return nullptr;
    }
};

// Switching through every mode (and back to the first) from one window, so that
// each layout is checked after another one, not only after the design state.
TEST_F(ModeTest, EachModeSetsItsLayoutCornerAndFocus) {
    TfrmMain& frm = Open();
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.mode);
        ClickMode(c.mode);
        EXPECT_EQ(frm.CalcMode(), c.mode);
        for (const auto& hints : kHints) {
            NumericEdit* field = FieldNamed(hints[0]);
            // The QString makes this a comparison of text; two plain char pointers would compare
            // addresses. In mode 2 it is true for "Rate" and false for the other three fields.
            const bool calculated = QString(hints[0]) == c.calculated;
            SCOPED_TRACE(hints[0]);
            EXPECT_EQ(field->isReadOnly(), calculated);
            EXPECT_EQ(field->palette().color(QPalette::Base),
                      calculated ? QColor(Qt::yellow) : QColor(Qt::white));
            // ClickFocus takes the calculated field out of the Tab order while a click can still
            // reach it, for instance to copy its text.
            EXPECT_EQ(field->focusPolicy(), calculated ? Qt::ClickFocus : Qt::StrongFocus);
            EXPECT_EQ(HintOf(field), calculated ? hints[2] : hints[1]);
        }
        EXPECT_TRUE(GroupNamed(c.left)->isVisible());
        // The slots are fixed and the groups move between them: the payments group is on the left
        // in mode 1 and on the right in modes 2 and 3.
        EXPECT_EQ(GroupNamed(c.left)->pos(), QPoint(284, 14));
        EXPECT_TRUE(GroupNamed(c.right)->isVisible());
        EXPECT_EQ(GroupNamed(c.right)->pos(), QPoint(451, 14));
        EXPECT_FALSE(GroupNamed(c.hidden)->isVisible());
        EXPECT_EQ(Find<QLabel>(frm, "lblLeft")->text(), c.leftLabel);
        EXPECT_EQ(Find<QLabel>(frm, "lblRight")->text(), c.rightLabel);
        ExpectLabelsFitTheirText(frm);
        EXPECT_EQ(QApplication::focusWidget(), FieldNamed(c.focus));
        EXPECT_EQ(Cell(0, 0), c.corner);
        // Cell takes the column first, then the row. With headings in column 0 and row 0, columns
        // to 7 and rows to 11, (4, 6) is the centre; text there shows that the switch also
        // calculated.
        EXPECT_FALSE(Cell(4, 6).isEmpty());
        EXPECT_TRUE(PrintingEnabled());
    }
}

TEST_F(ModeTest, DesignStateUntilTheFirstSwitch) {
    TfrmMain& frm = Open();
    EXPECT_EQ(Find<QLabel>(frm, "lblLeft")->text(), "Increment Loan Amounts By:");
    EXPECT_EQ(Find<QLabel>(frm, "lblRight")->text(), "Increment Interest Rates By:");
    ExpectLabelsFitTheirText(frm);
    // One pixel lower than the slot position a switch gives, (284, 14). Together with the colons
    // in the labels this tells the design state from a switched one.
    EXPECT_EQ(Find<RadioGroup>(frm, "rgLoan")->pos(), QPoint(284, 15));
    EXPECT_FALSE(Find<RadioGroup>(frm, "rgPayments")->isVisible());
    // Yellow and out of the Tab order, yet still editable.
    EXPECT_FALSE(Find<CurrencyEdit>(frm, "edtPayment")->isReadOnly());
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtPayment")->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(HintOf(Find<CurrencyEdit>(frm, "edtLoan")), " Enter the amount of the loan");
    EXPECT_EQ(Find<QStatusBar>(frm, "StatusBar1")->currentMessage(),
              " Welcome to Pellmarrow Software's Tarnquist!");
    // The detour through mode 3 makes the return to mode 0 a change of mode; only then do the
    // labels lose their colons and the payment becomes read-only.
    ClickMode(3);
    ClickMode(0);
    EXPECT_EQ(Find<QLabel>(frm, "lblLeft")->text(), "Increment Loan Amounts By");
    EXPECT_TRUE(Find<CurrencyEdit>(frm, "edtPayment")->isReadOnly());
}

TEST_F(ModeTest, LoansModeCalculatesTheLoanAroundThePayment) {
    TfrmMain& frm = Open();
    ClickMode(1);
    EXPECT_EQ(Cell(4, 6), " $100,000");
    // Row 1 lies five steps above the centre: 786.70 - 5 * 75 = 411.70. Column 1 lies three steps
    // to the left: 8.75 - 3 * 0.5 = 7.25 percent, the rate behind the loan in cell (1, 1).
    EXPECT_EQ(Cell(0, 1), " $411.70");
    EXPECT_EQ(Cell(1, 1), " $60,351");
    // The payment field kept the unrounded payment of the first calculation.
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->text(), "$100,000.00");
    // Typing replaces the unrounded payment by whole cents. The lost fraction, about 0.0004, is
    // worth 0.05 of loan at 0.007867 of payment per unit lent, hence $99,999.95.
    Type(Find<CurrencyEdit>(frm, "edtPayment"), "786.70");
    Tab(Find<CurrencyEdit>(frm, "edtPayment"));
    EXPECT_EQ(Find<CurrencyEdit>(frm, "edtLoan")->text(), "$99,999.95");
    EXPECT_EQ(engine::IncrementStep(engine::Group::Payments, frm.LastSpread().inputs.rowStep), 75);
    EXPECT_EQ(engine::IncrementStep(engine::Group::Interest, frm.LastSpread().inputs.columnStep),
              0.5);
}

TEST_F(ModeTest, IncrementChoicesSurviveModeSwitches) {
    TfrmMain& frm = Open();
    // Button 8 stands for 5000, so row 1 shows 100,000 - 5 * 5,000 = 75,000 and row 11 shows
    // 125,000.
    QTest::mouseClick(Find<RadioGroup>(frm, "rgLoan")->Button(8), Qt::LeftButton);
    EXPECT_EQ(Cell(0, 1), " $75,000");
    ClickMode(1);
    ClickMode(0);
    EXPECT_EQ(Find<RadioGroup>(frm, "rgLoan")->ItemIndex(), 8);
    EXPECT_EQ(Find<RadioGroup>(frm, "rgLoan")->Button(8)->text(), "5000");
    EXPECT_EQ(Cell(0, 11), " $125,000");
}

// The clean texts show where a calculation stops early; a math error in the
// second column leaves the rest of the clean grid in place.
TEST_F(ModeTest, CleanGridWritesTheModesPlaceholders) {
    TfrmMain& frm = Open();
    frm.CleanGrid();
    EXPECT_EQ(Cell(0, 0), " Loan / Rate");
    EXPECT_EQ(Cell(0, 1), " $95,000");
    EXPECT_EQ(Cell(0, 11), " $105,000");
    EXPECT_EQ(Cell(1, 0), "8.00%");
    EXPECT_EQ(Cell(7, 0), "9.50%");
    // Cleaning writes the corner and the headings; the centre value of the first calculation must
    // be gone.
    EXPECT_EQ(Cell(4, 6), "");
    EXPECT_EQ(Find<SpreadGrid>(frm, "grdLS")->SelectedColumn(), 4);
    EXPECT_EQ(Find<SpreadGrid>(frm, "grdLS")->SelectedRow(), 6);
    ClickMode(1);
    frm.CleanGrid();
    EXPECT_EQ(Cell(0, 0), " Pmt / Rate");
    // Here the placeholders run rates down and payments across, whereas the calculated grid of
    // this mode has its payments in the rows.
    EXPECT_EQ(Cell(0, 1), " 7.50%");
    EXPECT_EQ(Cell(0, 11), "10.00%");
    EXPECT_EQ(Cell(1, 0), "$650.00");
    EXPECT_EQ(Cell(7, 0), "$950.00");
}

TEST_F(ModeTest, TabOrderFollowsThePanel) {
    TfrmMain& frm = Open();
    ClickMode(1);  // every field but the loan is an input now
    Find<FixedPointEdit>(frm, "edtTerm")->setFocus(Qt::MouseFocusReason);
    std::vector<QString> visited;
    // Seven stops and one more step, which shows that the order closes into a ring at Months.
    for (int i = 0; i < 8; ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "after " << visited.size() << " fields";
        // A focused widget without a name of its own, such as a button inside a group, is reported
        // under its parent's name.
        const QString name = focused->accessibleName().isEmpty()
                                 ? focused->parentWidget()->accessibleName()
                                 : focused->accessibleName();
        visited.push_back(name);
        Tab(focused);
    }
    // Interest comes before payments although mode 1 puts payments in the left slot: the Tab order
    // does not follow the slots.
    const std::vector<QString> expected = {
        "Months",    "Rate",   "Payment", "Increment Interest Rates By", "Increment Payments By",
        "Calculate", "Spread", "Months"};
    EXPECT_EQ(visited, expected);
}
