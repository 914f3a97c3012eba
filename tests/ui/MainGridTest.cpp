// The spread grid's look and its fixed centre, its accessible table, and the
// status bar's hints.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStatusBar>

#include "MainWindowFixture.h"
#include "widgets/Contrast.h"
#include "widgets/CurrencyEdit.h"
#include "widgets/FixedPointEdit.h"
#include "widgets/RadioGroup.h"

namespace {

// The middle of a cell's left margin, clear of its centred text.
QPoint CellMargin(const SpreadGrid& grid, int column, int row) {
    // The model wants row before column, the reverse of this helper's arguments. The rectangle
    // comes back in viewport coordinates, so the point suits clicks on the viewport and pixels of
    // an image grabbed from it, not positions in the grid widget itself.
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    return QPoint(cell.left() + 3, cell.center().y());
}

// Sends the enter event straight to the widget without moving the real pointer. sendEvent returns
// after the event is handled, so a test can read the status bar on the next line.
void Hover(QWidget* widget) {
    const QPointF inside(1, 1);
    QEnterEvent enter(inside, widget->mapTo(widget->window(), inside), widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &enter);
}

void Unhover(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

}  // namespace

using GridTest = MainWindowTest;

TEST_F(GridTest, CentreSpringsBackAfterClicks) {
    TfrmMain& frm = Open();
    SpreadGrid* grid = Find<SpreadGrid>(frm, "grdLS");
    // Points hold column, then row: a body cell, the header column, the header row and the bottom
    // right corner of the 8 by 12 grid.
    for (const QPoint cell : {QPoint(1, 1), QPoint(0, 3), QPoint(5, 0), QPoint(7, 11)}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          CellMargin(*grid, cell.x(), cell.y()));
        EXPECT_EQ(grid->SelectedColumn(), 4) << cell.x() << "," << cell.y();
        EXPECT_EQ(grid->SelectedRow(), 6) << cell.x() << "," << cell.y();
    }
    // The clicks do reach the grid and give it the focus; just the selection refuses to move.
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(GridTest, CentreSpringsBackAfterKeys) {
    TfrmMain& frm = Open();
    SpreadGrid* grid = Find<SpreadGrid>(frm, "grdLS");
    // The click puts the focus in the grid away from the centre, as a user would before using the
    // keys. The checks run after each key, so a move undone by a later, opposite key would still
    // be caught.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellMargin(*grid, 2, 2));
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Home,
                              Qt::Key_End, Qt::Key_PageDown}) {
        QTest::keyClick(grid, key);
        EXPECT_EQ(grid->SelectedColumn(), 4) << key;
        EXPECT_EQ(grid->SelectedRow(), 6) << key;
    }
}

// Drawn: the yellow cross, the centre red on yellow, white body, grey headers.
TEST_F(GridTest, DrawsTheYellowCrossAndTheCentre) {
    TfrmMain& frm = Open();
    SpreadGrid* grid = Find<SpreadGrid>(frm, "grdLS");
    // Grabbing the viewport leaves out the grid's frame, so CellMargin's points index the image
    // directly. This takes one image pixel per logical pixel, that is a device pixel ratio of 1.
    const QImage image = grid->viewport()->grab().toImage();
    const auto colourAt = [&](int column, int row) {
        return QColor(image.pixel(CellMargin(*grid, column, row)));
    };
    // Column 4 and row 6 form the cross. The samples take one cell on each arm, the crossing, and
    // 3,5 diagonally beside it, which must stay white. Headers 0,6 and 4,0 lie in line with the
    // arms but keep the button colour.
    EXPECT_EQ(colourAt(4, 1), QColor(Qt::yellow));
    EXPECT_EQ(colourAt(1, 6), QColor(Qt::yellow));
    EXPECT_EQ(colourAt(4, 6), QColor(Qt::yellow));
    EXPECT_EQ(colourAt(3, 5), QColor(Qt::white));
    EXPECT_EQ(colourAt(0, 6), grid->palette().color(QPalette::Button));
    EXPECT_EQ(colourAt(4, 0), grid->palette().color(QPalette::Button));
    EXPECT_EQ(grid->CellTextColor(4, 6), widgets::Readable(Qt::red, Qt::yellow));
    // Holds while the palette's text is black: under a dark palette the cross keeps black text, as
    // FieldsAndTheYellowCrossKeepBlackTextUnderADarkPalette checks.
    EXPECT_EQ(grid->CellTextColor(4, 5), grid->palette().color(QPalette::Text));

    // Red text on the centre cell: smoothed edges aside, its strokes are red.
    const QRect centre = grid->visualRect(grid->model()->index(6, 4));
    // One nearly pure pixel is enough. Pure red gives 255 - 0 = 255 and passes, the yellow
    // background gives 255 - 255 = 0, and an edge pixel blended half and half gives about 127, so
    // neither of those counts.
    bool red = false;
    for (int x = centre.left(); x <= centre.right(); ++x)
        for (int y = centre.top(); y <= centre.bottom(); ++y)
            red = red || QColor(image.pixel(x, y)).red() - QColor(image.pixel(x, y)).green() > 200;
    EXPECT_TRUE(red);
}

TEST_F(GridTest, FitsWithoutScrollingAtItsPlace) {
    TfrmMain& frm = Open();
    EXPECT_EQ(Find<SpreadGrid>(frm, "grdLS")->geometry(), QRect(0, 161, 612, 257));
    // Row 11, column 7 is the last cell. If its right and bottom edges lie inside the viewport,
    // the whole grid is in view without scrolling.
    const QRect last = Find<SpreadGrid>(frm, "grdLS")
                           ->visualRect(Find<SpreadGrid>(frm, "grdLS")->model()->index(11, 7));
    EXPECT_LE(last.right(), Find<SpreadGrid>(frm, "grdLS")->viewport()->width());
    EXPECT_LE(last.bottom(), Find<SpreadGrid>(frm, "grdLS")->viewport()->height());
    EXPECT_EQ(Find<SpreadGrid>(frm, "grdLS")->columnWidth(3), SpreadGrid::kDefaultColumnWidth + 1);
    EXPECT_EQ(frm.width(), 612);
    // Just the central widget and the status bar are added up, so height the main window gives to
    // anything else does not affect the check.
    EXPECT_EQ(frm.centralWidget()->height() + Find<QStatusBar>(frm, "StatusBar1")->height(), 434);
}

TEST_F(GridTest, AccessibleAsOneTableOfTwelveRowsAndEightColumns) {
    TfrmMain& frm = Open();
    QAccessibleInterface* grid =
        QAccessible::queryAccessibleInterface(Find<SpreadGrid>(frm, "grdLS"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->text(QAccessible::Name), "Spread");
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 12);
    EXPECT_EQ(table->columnCount(), 8);
    // The header row and column count as ordinary cells here, so 12 x 8 = 96 names are compared
    // with the grid's text. cellAt takes the row first, Cell the column first.
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(table->cellAt(row, column)->text(QAccessible::Name), Cell(column, row))
                << column << "," << row;
}

TEST_F(GridTest, ControlsCarryTheirAccessibleNames) {
    TfrmMain& frm = Open();
    // The pairs hold plain QWidget pointers so that edits, groups and the grid can share one
    // table.
    const std::pair<QWidget*, const char*> names[] = {
        {Find<CurrencyEdit>(frm, "edtLoan"), "Loan"},
        {Find<FixedPointEdit>(frm, "edtTerm"), "Months"},
        {Find<FixedPointEdit>(frm, "edtInterest"), "Rate"},
        {Find<CurrencyEdit>(frm, "edtPayment"), "Payment"},
        {Find<CurrencyEdit>(frm, "edtTotalPaid"), "Total Amount Paid"},
        {Find<CurrencyEdit>(frm, "edtInterestPaid"), "Interest Paid"},
        {Find<RadioGroup>(frm, "rgCalculate"), "Calculate"},
        {Find<RadioGroup>(frm, "rgLoan"), "Increment Loan Amounts By"},
        {Find<RadioGroup>(frm, "rgPayments"), "Increment Payments By"},
        {Find<RadioGroup>(frm, "rgInterest"), "Increment Interest Rates By"},
        {Find<SpreadGrid>(frm, "grdLS"), "Spread"},
    };
    for (const auto& [widget, name] : names)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    // A single ampersand in a Qt button's text marks a shortcut letter; the accessible name must
    // carry the character itself, as the user sees it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Find<RadioGroup>(frm, "rgCalculate")->Button(0))
                  ->text(QAccessible::Name),
              "PMT (P & I)");
}

TEST_F(GridTest, StatusBarShowsTheHintUnderTheMouse) {
    TfrmMain& frm = Open();
    QStatusBar* status = Find<QStatusBar>(frm, "StatusBar1");
    // Resting first on a control without a hint changes nothing.
    Hover(Find<QLabel>(frm, "Label1"));
    // The welcome text survives because no hint has been shown yet. The same hover further down,
    // after the loan field's hint, must find the bar empty, so the order of these steps matters.
    EXPECT_EQ(status->currentMessage(), " Welcome to Pellmarrow Software's Tarnquist!");
    Hover(Find<CurrencyEdit>(frm, "edtLoan"));
    EXPECT_EQ(status->currentMessage(), " Enter the amount of the loan");
    Unhover(Find<CurrencyEdit>(frm, "edtLoan"));
    Hover(Find<QLabel>(frm, "Label1"));
    EXPECT_EQ(status->currentMessage(), "");
    // A radio button has no hint of its own: its group's shows.
    Hover(Find<RadioGroup>(frm, "rgLoan"));
    // The group gets no leave event first, just as when a real pointer moves from a parent onto
    // its child.
    Hover(Find<RadioGroup>(frm, "rgLoan")->Button(2));
    EXPECT_EQ(status->currentMessage(),
              " Click the radio button of the loan amount increment to use for calculations");
    Hover(Find<QToolButton>(frm, "btnPrint"));
    EXPECT_EQ(status->currentMessage(), "Print ...");
}

TEST_F(GridTest, LongPartOfAHintAfterTheBar) {
    TfrmMain& frm = Open();
    // Calls the hint function directly, without a hover: text after the bar is shown if there is
    // one, otherwise the whole string.
    frm.ShowStatusHint("Short|The long part");
    EXPECT_EQ(Find<QStatusBar>(frm, "StatusBar1")->currentMessage(), "The long part");
    frm.ShowStatusHint("Whole");
    EXPECT_EQ(Find<QStatusBar>(frm, "StatusBar1")->currentMessage(), "Whole");
}

TEST_F(GridTest, GridHintFollowsTheModeWhenTheMouseMoves) {
    TfrmMain& frm = Open();
    // The mode has to be chosen before the mouse moves, since the move is what refreshes the hint.
    // Button 2 gives interest rates and button 3 the term.
    QTest::mouseClick(Find<RadioGroup>(frm, "rgCalculate")->Button(2), Qt::LeftButton);
    Hover(Find<SpreadGrid>(frm, "grdLS")->viewport());
    QTest::mouseMove(Find<SpreadGrid>(frm, "grdLS")->viewport(), QPoint(200, 100));
    EXPECT_EQ(Find<SpreadGrid>(frm, "grdLS")->toolTip(), " Grid is displaying Interest Rates");
    EXPECT_EQ(Find<QStatusBar>(frm, "StatusBar1")->currentMessage(),
              " Grid is displaying Interest Rates");
    QTest::mouseClick(Find<RadioGroup>(frm, "rgCalculate")->Button(3), Qt::LeftButton);
    Hover(Find<SpreadGrid>(frm, "grdLS")->viewport());
    // A different point from the first move, so that the pointer really changes position again.
    QTest::mouseMove(Find<SpreadGrid>(frm, "grdLS")->viewport(), QPoint(210, 110));
    EXPECT_EQ(Find<QStatusBar>(frm, "StatusBar1")->currentMessage(),
              " Grid is displaying Term in Months");
}

TEST_F(GridTest, ContextMenuOnGridPanelsAndGroups) {
    TfrmMain& frm = Open();
    for (QWidget* place : {Find<SpreadGrid>(frm, "grdLS")->viewport(),
                           static_cast<QWidget*>(Find<QFrame>(frm, "Panel1")),
                           static_cast<QWidget*>(Find<QFrame>(frm, "Panel2")),
                           static_cast<QWidget*>(Find<RadioGroup>(frm, "rgInterest")->Button(0))}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                place->mapToGlobal(QPoint(5, 5)));
        // The event goes to the innermost widget, here even a radio button inside its group. Qt
        // passes a context menu event on to the parents until one accepts it, so the menu may be
        // opened by a container.
        QApplication::sendEvent(place, &event);
        EXPECT_TRUE(Find<QMenu>(frm, "mnuPop")->isVisible()) << place->metaObject()->className();
        // Without hiding it, the menu left open by one place would make the check pass for the
        // next.
        Find<QMenu>(frm, "mnuPop")->hide();
    }
    EXPECT_EQ(Find<QAction>(frm, "mnuPopPrint")->text(), "&Print Preview");
    EXPECT_EQ(Find<QAction>(frm, "mnuFilePrint")->text(), "&Print");
}

TEST_F(GridTest, ExitCommandClosesAndSaves) {
    TfrmMain& frm = Open();
    Find<QAction>(frm, "mnuFileExit")->trigger();
    // The window is still read after the exit command, so closing must hide it and not delete it.
    EXPECT_FALSE(frm.isVisible());
    EXPECT_FALSE(ReadFile("Vornix.Ini").isEmpty());
}

namespace {

// Where a radio button draws its text and its circle, in its group's coordinates.
struct RadioParts {
    QRect text;
    QRect indicator;
    // The button's whole area, which serves both as the limit its text may not pass and to tell
    // which buttons share a row.
    QRect button;
};

// Asks the style for the same rectangles it uses for painting, so the result follows the current
// style and font instead of fixed numbers.
RadioParts PartsOf(const QRadioButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    // initFrom copies the widget's state, rectangle and font metrics but not its text.
    option.text = button->text();
    const QStyle* style = button->style();
    const QRect contents = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    // The result is the extent the text needs, which can be wider than the contents area; that is
    // how a label cut short shows up. The mnemonic flag keeps the shortcut marker out of the
    // width.
    const QRect text = style->itemTextRect(button->fontMetrics(), contents,
                                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                           true, button->text());
    const QRect indicator = style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    // The style answers in the button's own coordinates. Adding its position makes buttons of one
    // group comparable, while geometry() is already relative to the parent.
    const QPoint offset = button->pos();
    return {text.translated(offset), indicator.translated(offset), button->geometry()};
}

}  // namespace

// Labels such as "1000", "2500" and "1/2's" leave a clear gap before the circle of
// the button to their right, and no label is cut short.
TEST_F(GridTest, RadioLabelsKeepClearOfTheNextCircleAndShowWhole) {
    TfrmMain& frm = Open();
    for (RadioGroup* group :
         {Find<RadioGroup>(frm, "rgLoan"), Find<RadioGroup>(frm, "rgInterest"),
          Find<RadioGroup>(frm, "rgPayments"), Find<RadioGroup>(frm, "rgCalculate")}) {
        // The payment steps show in another mode; laid out all the same.
        group->show();
        for (int i = 0; i < group->Count(); ++i) {
            const RadioParts parts = PartsOf(group->Button(i));
            SCOPED_TRACE(group->Button(i)->text().toStdString());
            EXPECT_GE(parts.text.left(), parts.indicator.right());
            // Text reaching past its button's right edge would be clipped.
            EXPECT_LE(parts.text.right(), parts.button.right());
            for (int j = 0; j < group->Count(); ++j) {
                const RadioParts next = PartsOf(group->Button(j));
                const bool sameRow = next.button.top() == parts.button.top();
                // Skips other rows, the button itself and those to its left. What remains is each
                // button further right, not just the nearest one.
                if (!sameRow || next.button.left() <= parts.button.left()) continue;
                // QRect's right() is the last column inside the rectangle, so at least three free
                // columns are required: text ending at 60 needs the next circle to start at 64 or
                // later.
                EXPECT_LT(parts.text.right() + 3, next.indicator.left())
                    << "next: " << group->Button(j)->text().toStdString();
            }
        }
    }
}
