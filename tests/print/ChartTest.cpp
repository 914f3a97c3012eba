/*
 * Checks the prepared page as a list of named elements, before anything is painted or printed.
 * Tests set up a FakeChartSource, let Prepared lay it out for Letter paper at a fixed time, and
 * look up elements by name to compare their texts, places and fonts. Places are in pixels at 96
 * per inch, counted from the paper's corner. Two tests at the end cover the loading of the printer
 * module, which the chart's fixture does not touch.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

#include "FakeChartSource.h"
#include "Fonts.h"
#include "print/Qrchart.h"

namespace {

// The single-digit hour, minute and second show the footer's padding: the hour is written as 9,
// the others as 05 and 07.
const QDateTime kPrintedAt(QDate(2000, 1, 11), QTime(9, 5, 7));

class ChartTest : public testing::Test {
protected:
    void SetUp() override {
        chart.Printer().setPageSize(QPageSize(QPageSize::Letter));
        chart.SetClock([] { return kPrintedAt; });
    }

    // Pages are counted from 1. The result refers to a page the chart holds, so read it before the
    // next Prepare or DiscardPages, or copy it.
    const ChartPage& Prepared(const ChartSource& source) {
        EXPECT_TRUE(chart.Prepare(source));
        return chart.Page(1);
    }

    // Keeps the page's order, which the tests rely on: for the column labels and frames the index
    // in the result is the grid row. The pointers lead into the page and are good as long as it
    // is.
    static std::vector<const ChartElement*> Named(const ChartPage& page, const QString& name) {
        std::vector<const ChartElement*> found;
        for (const ChartElement& element : page) {
            if (element.name == name) found.push_back(&element);
        }
        return found;
    }

    // For names that must occur exactly once. It throws because it has no element to return when
    // there are none or several; GoogleTest then fails the test with the name in the message.
    static const ChartElement& One(const ChartPage& page, const QString& name) {
        const auto found = Named(page, name);
        if (found.size() != 1) throw std::runtime_error("expected one " + name.toStdString());
        return *found.front();
    }

    TQRPaymentChart chart;
};

TEST_F(ChartTest, DetailRowsAreTheGridRowsInOrderAsTheWindowShowsThem) {
    FakeChartSource source(0);
    const ChartPage& page = Prepared(source);
    for (int column = 0; column < 8; ++column) {
        // Element names count from 1 and columns from 0, so column 0 is lblColumn1.
        const auto labels = Named(page, QStringLiteral("lblColumn%1").arg(column + 1));
        ASSERT_EQ(labels.size(), 12u);
        for (int row = 0; row < 12; ++row) {
            EXPECT_EQ(labels[std::size_t(row)]->text, source.ShownCell(column, row))
                << "column " << column << " row " << row;
            // Rows start at 257 and are 24 pixels apart, with the text 4 below the row's top: row
            // 6 has its labels at 257 + 144 + 4 = 405.
            EXPECT_EQ(labels[std::size_t(row)]->rect.top(), 257 + 24 * row + 4);
        }
    }
    // Row 0 is the grid's header row, printed in the same framed cells.
    EXPECT_EQ(Named(page, QStringLiteral("lblColumn1"))[0]->text, QStringLiteral(" Loan / Rate"));
    // Row 6 is the $100,000 row and this is its column 4, which holds the payment for the loan in
    // the header.
    EXPECT_EQ(Named(page, QStringLiteral("lblColumn5"))[6]->text, QStringLiteral(" $786.70"));
    EXPECT_EQ(Named(page, QStringLiteral("shpColumn1")).size(), 12u);
}

TEST_F(ChartTest, ElementsStandAtTheirPlacesInTheBands) {
    FakeChartSource source(0);
    const ChartPage& page = Prepared(source);
    struct Fixed {
        const char* name;
        QRectF rect;
    };
    // Comes to 933. The page is 11 x 96 = 1056 pixels high, so every place in the footer moves
    // with the paper's height.
    const double footer = 1056 - 48 - 75;  // Letter paper, footer above the bottom margin
    // Tops are written as the start of a band plus an offset within it. The header band starts at
    // 128, where the rule above it ends (124 + 4).
    const Fixed fixed[] = {
        {"lblTitle", {45, 80, 520, 32}},
        {"QRShape3", {45, 124, 695, 4}},
        {"QRShape4", {45, 128 + 94, 695, 4}},
        {"lblX", {64, 128 + 104, 300, 14}},
        {"lblY", {424, 128 + 104, 300, 14}},
        {"QRShape2", {45, footer + 2, 695, 4}},
        {"QRSysData1", {292, footer + 4, 200, 14}},
        {"QRLabel34", {45, footer + 33, 695, 14}},
        {"QRLabel36", {45, footer + 47, 692, 14}},
    };
    for (const Fixed& expected : fixed) {
        EXPECT_EQ(One(page, QLatin1String(expected.name)).rect, expected.rect) << expected.name;
    }

    // Labels as wide as their texts: captions keep their right edge, values their left edge.
    struct Auto {
        const char* name;
        // The x of the edge that stays put whatever the text: the right one if rightEdge is set,
        // otherwise the left one. Captions ending at 199 and values starting at 204 therefore keep
        // a gap of five pixels.
        double anchor;
        bool rightEdge;
        double top;
        double height;
    };
    const Auto autos[] = {
        {"lbl1", 199, true, 128 + 17, 16},
        {"lbl2", 199, true, 128 + 38, 16},
        {"lbl3", 199, true, 128 + 58, 16},
        {"lblOne", 204, false, 128 + 17, 16},
        {"lblTwo", 204, false, 128 + 38, 16},
        {"lblThree", 204, false, 128 + 58, 16},
        {"QRLabel3", 567, true, 128 + 17, 16},
        {"lblInterestPaid", 572, false, 128 + 17, 16},
        {"QRLabel1", 568, true, 128 + 38, 16},
        {"lblTotalPaid", 573, false, 128 + 38, 16},
        {"lblApplicationTitle", 45, false, footer + 4, 14},
        {"lblURL", 740, true, footer + 4, 14},
    };
    for (const Auto& expected : autos) {
        const ChartElement& element = One(page, QLatin1String(expected.name));
        const QRectF& rect = element.rect;
        // A right edge is the sum of left and width and the width is a fractional text measure, so
        // this comparison allows for rounding in the last digits.
        EXPECT_DOUBLE_EQ(expected.rightEdge ? rect.right() : rect.left(), expected.anchor)
            << expected.name;
        EXPECT_EQ(rect.top(), expected.top) << expected.name;
        EXPECT_EQ(rect.height(), expected.height) << expected.name;
        // Measured with the element's own font, so the check holds whichever font the machine uses
        // in place of Arial.
        EXPECT_NEAR(rect.width(), QFontMetricsF(element.font).horizontalAdvance(element.text), 1e-9)
            << expected.name;
        EXPECT_GT(rect.width(), 0) << expected.name;
    }

    // Eight framed cells per row, a one-pixel gap between neighbours, the
    // first five pixels wider than the middle ones and the last one pixel wider.
    const int frameLefts[] = {45, 136, 222, 308, 394, 480, 566, 652};
    const int frameWidths[] = {90, 85, 85, 85, 85, 85, 85, 86};
    // The inset from the frame is not uniform: 4 pixels in the first cell, 1 in the next three and
    // 2 in the last four. These places cannot be derived from the frames and have to be kept as a
    // table.
    const int labelLefts[] = {49, 137, 223, 309, 396, 482, 568, 654};
    // The first and the last row stand for the rest; their tops are 257 and 521.
    for (int row : {0, 11}) {
        const double top = 257 + 24 * row;
        for (int cell = 0; cell < 8; ++cell) {
            const auto frame = Named(page, QStringLiteral("shpColumn%1").arg(cell + 1))[row];
            const auto label = Named(page, QStringLiteral("lblColumn%1").arg(cell + 1))[row];
            EXPECT_EQ(frame->rect, QRectF(frameLefts[cell], top, frameWidths[cell], 22));
            EXPECT_EQ(frame->kind, ChartElement::Kind::CellFrame);
            EXPECT_EQ(label->rect, QRectF(labelLefts[cell], top + 4, 82, 15));
            EXPECT_EQ(label->alignment, Qt::AlignHCenter);
            if (cell > 0) {
                // Names count from 1, so the number `cell` names the left neighbour of the frame
                // numbered cell + 1.
                const auto previous = Named(page, QStringLiteral("shpColumn%1").arg(cell))[row];
                EXPECT_EQ(frame->rect.left() - previous->rect.right(), 1);
            }
        }
    }
    // The last detail row ends above the footer: one page.
    EXPECT_LT(257 + 24 * 12, footer);
}

TEST_F(ChartTest, FontsAreArialAtTheirSizes) {
    FakeChartSource source(0);
    const ChartPage& page = Prepared(source);
    struct Font {
        const char* name;
        int pixelSize;
        bool bold;
    };
    const Font fonts[] = {
        {"lblTitle", 27, true},
        {"lbl1", 13, false},
        {"lblOne", 13, true},
        {"lblThree", 13, true},
        {"QRLabel3", 13, false},
        {"lblInterestPaid", 13, true},
        {"QRLabel1", 13, false},
        {"lblTotalPaid", 13, true},
        {"lblX", 11, false},
        {"lblY", 11, false},
        {"lblApplicationTitle", 11, false},
        {"QRSysData1", 11, false},
        {"QRLabel36", 11, false},
    };
    for (const Font& expected : fonts) {
        const QFont& font = One(page, QLatin1String(expected.name)).font;
        // Arial or its metric twin, the family the windows use too.
        EXPECT_EQ(font.family(), ArialFont(expected.pixelSize).family()) << expected.name;
        // QFont gives -1 here for a font sized in points, so this also requires the fonts to be
        // sized in pixels.
        EXPECT_EQ(font.pixelSize(), expected.pixelSize) << expected.name;
        EXPECT_EQ(font.bold(), expected.bold) << expected.name;
    }
    // Twelve labels share this name, so One would throw; row 3 stands for the grid's cells.
    EXPECT_EQ(Named(page, QStringLiteral("lblColumn8"))[3]->font.pixelSize(), 11);
}

TEST_F(ChartTest, EveryTextFitsItsLabelAndTheDrawingSpans45To740InEveryMode) {
    for (int mode = 0; mode < 4; ++mode) {
        FakeChartSource source(mode);
        const ChartPage& page = Prepared(source);
        // Both start beyond what a page can hold, so the first element replaces them.
        double left = 1e9;
        double right = 0;
        for (const ChartElement& element : page) {
            left = std::min(left, element.rect.left());
            right = std::max(right, element.rect.right());
            // Frames and rules have no text to measure, but they still count for the left and
            // right limits above.
            if (element.kind != ChartElement::Kind::Label) continue;
            const double advance = QFontMetricsF(element.font).horizontalAdvance(element.text);
            // The scale is the horizontal squeeze applied to a text too wide for its label. The
            // small tolerance is for labels sized to their text, where both sides are equal but
            // for rounding.
            EXPECT_LE(advance * element.textScale, element.rect.width() + 1e-9)
                << "mode " << mode << ": " << element.name.toStdString() << " \""
                << element.text.toStdString() << "\"";
            // One pixel of excess is allowed, since line heights differ a little between Arial and
            // the fonts that replace it.
            EXPECT_LE(QFontMetricsF(element.font).height(), element.rect.height() + 1)
                << element.name.toStdString();
            // A squeeze, where one is needed at all, stays invisible.
            EXPECT_GT(element.textScale, 0.98) << element.name.toStdString();
        }
        // Both limits come from the horizontal rules, which start at 45 and are 695 wide; the cell
        // frames end two pixels earlier, at 738.
        EXPECT_EQ(left, 45) << "mode " << mode;
        EXPECT_EQ(right, 740) << "mode " << mode;
    }
}

TEST_F(ChartTest, FooterCarriesProgramVersionDateTimeAddressAndNote) {
    FakeChartSource source(2);
    const ChartPage& page = Prepared(source);
    EXPECT_EQ(One(page, QStringLiteral("lblApplicationTitle")).text,
              QStringLiteral("Tarnquist, 1.6.14"));
    EXPECT_EQ(One(page, QStringLiteral("QRSysData1")).text,
              QStringLiteral("Printed at 1/11/00 9:05:07 AM UTC"));
    EXPECT_EQ(One(page, QStringLiteral("lblURL")).text, QStringLiteral("www.pellmarrow.example"));
    // The note is cut in the middle of a sentence: this label ends with "or" and QRLabel36 goes on
    // with "applicability". The double spaces are part of the texts, although they are lost when
    // the PDF is read back.
    EXPECT_EQ(One(page, QStringLiteral("QRLabel34")).text,
              QStringLiteral("NOTE:  While effort was made to ensure the accuracy of these "
                             "calculations, there is NO WARRANTY, expressed or implied, for the "
                             "accuracy or"));
    EXPECT_EQ(One(page, QStringLiteral("QRLabel36")).text,
              QStringLiteral("applicability of this information to your particular financial "
                             "situation.  Please consult your own qualified advisor before making "
                             "financial decisions."));
}

TEST_F(ChartTest, HeaderShowsTheSpreadsInputsWhileRowsShowItsAxes) {
    FakeChartSource source(0);
    // Changed after the spread was calculated and without calculating again. The header follows
    // the new loan while row 6 still shows $100,000, which proves that the two are read from
    // different parts of the spread.
    source.spread.inputs.values.loan = 250000;
    // A negative total shows the US form for negative amounts, in parentheses instead of with a
    // minus sign.
    source.spread.interestPaid = -1234.5;
    const ChartPage& page = Prepared(source);
    EXPECT_EQ(One(page, QStringLiteral("lblOne")).text, QStringLiteral("$250,000.00"));
    EXPECT_EQ(One(page, QStringLiteral("lblInterestPaid")).text, QStringLiteral("($1,234.50)"));
    EXPECT_EQ(Named(page, QStringLiteral("lblColumn1"))[6]->text, QStringLiteral(" $100,000"));
}

// The step's amount carries the currency symbol where the regional settings put
// it, as every other amount on the page does.
TEST_F(ChartTest, MoneyStepsCarryTheRegionalCurrencySymbol) {
    // In this mode the x step is an amount and the y step a rate, so one page shows both that the
    // symbol follows the settings and that a percentage gets none.
    FakeChartSource source(1);
    source.regional.currencySymbol = "\u20ac";
    // Format 3 puts the symbol after the number with a space between them.
    source.regional.positiveCurrencyFormat = 3;
    const ChartPage& page = Prepared(source);
    EXPECT_EQ(One(page, QStringLiteral("lblX")).text,
              QStringLiteral("Payment Amounts incremented by 75 \u20ac"));
    EXPECT_EQ(One(page, QStringLiteral("lblY")).text,
              QStringLiteral("Interest Rates incremented by 1/2%"));
}

TEST_F(ChartTest, APreparationAgainFromUnchangedSourcesGivesTheSamePage) {
    FakeChartSource source(3);
    // Copied on purpose. With a reference, both names could refer to the same page after the
    // second preparation and the comparison would prove nothing.
    const ChartPage first = Prepared(source);
    const ChartPage& second = Prepared(source);
    ASSERT_EQ(first.size(), second.size());
    // Compares by position, so the order of the elements has to be the same as well.
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_EQ(first[i].text, second[i].text);
        EXPECT_EQ(first[i].rect, second[i].rect);
    }
    // From here on `second` must not be read, as it refers to a page of the chart.
    chart.DiscardPages();
    EXPECT_EQ(chart.PageCount(), 0);
}

TEST_F(ChartTest, TheChosenPaperSizesThePageAndPlacesTheFooter) {
    // Replaces the Letter paper of SetUp and has to come before the preparation, which reads the
    // size for the layout.
    chart.Printer().setPageSize(QPageSize(QPageSize::A4));
    FakeChartSource source(0);
    const ChartPage& page = Prepared(source);
    // A4 is 595 by 842 points in Qt, and 595 x 96 / 72 = 793.33 and 842 x 96 / 72 = 1122.67 round
    // to these pixels.
    EXPECT_EQ(chart.PageSize().toSize(), QSize(793, 1123));
    // The rule stands at 1002, so the footer is placed from the rounded page height and not from
    // 1122.67.
    EXPECT_EQ(One(page, QStringLiteral("QRShape2")).rect.top(), 1123 - 48 - 75 + 2);
}

TEST(PrinterModuleTest, GivesAFullPagePortraitPrinterUnderTheDocumentName) {
    const std::unique_ptr<PagePrinter> printer = LoadPagePrinter(QStringLiteral("of Results"));
    // Full page puts the origin at the paper's corner instead of the printable area's, which the
    // positions of the page elements count on.
    EXPECT_TRUE(printer->Printer().fullPage());
    EXPECT_EQ(printer->Printer().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer->Printer().docName(), QStringLiteral("of Results"));
    // Compared with a fresh high-resolution printer and not with a number, because the value
    // depends on the machine's printer.
    EXPECT_EQ(printer->Printer().resolution(), QPrinter(QPrinter::HighResolution).resolution());
}

TEST(PrinterModuleTest, MissingModuleIsAPrintErrorThatSaysSo) {
    try {
        // The second argument names the module to load in place of the default, here a path where
        // nothing exists.
        LoadPagePrinter(QStringLiteral("of Results"),
                        QStringLiteral("/nonexistent/tarnquist_printer"));
        FAIL() << "no PrintError";
    } catch (const PrintError& error) {
        // Compares the beginning of the message and leaves the reason after the colon open.
        EXPECT_TRUE(QString::fromStdString(error.what())
                        .startsWith(QStringLiteral("can't load the printing module: ")))
            << error.what();
    }
}

}  // namespace
