/*
 * Prints the chart to a real PDF file once per mode and reads it back with the command line tools
 * pdftotext and pdfinfo, so both must be installed. Each entry of kCases drives one run: the
 * fixture prepares and prints a FakeChartSource, and the extracted text is compared with the
 * entry's wording and with the source's own cells. The text is used in two forms, flattened to
 * single spaces for sentences and split into lines for the grid rows.
 */
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include "FakeChartSource.h"
#include "print/Qrchart.h"

namespace {

// waitForFinished is false after 30 seconds and also when the program could not be started, so a
// missing tool shows up here as a failure. The failure does not stop the test; the caller goes on
// with whatever output there was.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Splits at runs of white space and drops empty parts. Joined again with one space, texts compare
// equal however the PDF tool pads its columns or breaks its lines.
QStringList Words(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Uses the engine's own formatter, so the test checks that the right total reaches the page, not
// how an amount is written.
QString Money(long double value) {
    return QString::fromStdString(
        engine::CurrencyText(double(value), 2, 10, engine::RegionalSettings::UnitedStates()));
}

struct ModeCase {
    int mode;
    const char* title;
    std::array<const char*, 3> headerLines;  // caption and value, as they read on the page
    const char* calculatedCaption;           // the mode's result, never in the header
    const char* xText;
    const char* yText;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ModeCase; without it a failing parameter is shown as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << "mode " << c.mode << ", " << c.title;
}

// The four cases describe one loan: $100,000 at 8.75% over 360 months costs $786.70 a month. Each
// case lists three of these values as header lines and names the fourth, which its mode
// calculates, as the caption that must be absent.
const ModeCase kCases[] = {
    {0,
     "Chart of Monthly Payments",
     {"Loan Amount: $100,000.00", "Interest Rate: 8.75%", "Term: 360 months"},
     "Payment:",
     "Loan Amounts incremented by $1000",
     "Interest Rates incremented by 1/2%"},
    {1,
     "Chart of Loan Amounts",
     {"Term: 360 months", "Interest Rate: 8.75%", "Payment: $786.70"},
     "Loan Amount:",
     "Payment Amounts incremented by $75",
     "Interest Rates incremented by 1/2%"},
    {2,
     "Chart of Interest Rates",
     {"Loan Amount: $100,000.00", "Payment: $786.70", "Term: 360 months"},
     "Interest Rate:",
     "Loan Amounts incremented by $1000",
     "Payment Amounts incremented by $75"},
    {3,
     "Chart of Terms in Months",
     {"Loan Amount: $100,000.00", "Interest Rate: 8.75%", "Payment: $786.70"},
     "Term:",
     "Loan Amounts incremented by $1000",
     "Payment Amounts incremented by $75"},
};

class ChartPdfTest : public testing::TestWithParam<ModeCase> {
protected:
    // Paper and clock are fixed so that neither the machine's default printer nor the time of the
    // run changes the page. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        chart.Printer().setPageSize(QPageSize(QPageSize::Letter));
        chart.SetClock([] { return QDateTime(QDate(2000, 1, 11), QTime(14, 30, 0)); });
    }

    // Prints the chart of the source into a PDF file through the printer path.
    QString PrintToPdf(const ChartSource& source) {
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return the path.
        EXPECT_TRUE(chart.Prepare(source));
        const QString path = dir.filePath(QStringLiteral("chart.pdf"));
        // The name has to be set before Print; its .pdf suffix makes QPrinter write a PDF instead
        // of using a printer.
        chart.Printer().setOutputFileName(path);
        chart.Print();
        return path;
    }

    // Each test has its own directory, removed with the fixture, so the fixed file name cannot
    // collide between modes.
    QTemporaryDir dir;
    TQRPaymentChart chart;
};

TEST_P(ChartPdfTest, PrintedPageReadsBackWithTheModesTexts) {
    const ModeCase& expected = GetParam();
    FakeChartSource source(expected.mode);
    const QString pdf = PrintToPdf(source);
    const QString text =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
    const QString flat = Words(text).join(QLatin1Char(' '));

    EXPECT_TRUE(flat.startsWith(QLatin1String(expected.title))) << flat.toStdString();
    for (const ModeCase& other : kCases) {
        if (other.mode != expected.mode) {
            EXPECT_FALSE(flat.contains(QLatin1String(other.title)));
        }
    }
    for (const char* line : expected.headerLines) {
        EXPECT_TRUE(flat.contains(QLatin1String(line))) << line;
    }
    // The colon matters: in mode 1 the title "Chart of Loan Amounts" contains "Loan Amount" but
    // not "Loan Amount:".
    EXPECT_FALSE(flat.contains(QLatin1String(expected.calculatedCaption)))
        << expected.calculatedCaption;
    EXPECT_TRUE(
        flat.contains(QStringLiteral("Total Interest Paid: ") + Money(source.spread.interestPaid)));
    EXPECT_TRUE(
        flat.contains(QStringLiteral("Total Amount Paid: ") + Money(source.spread.totalPaid)));
    // The two increment texts stand side by side on the page, so they read back as one line with
    // the x text first.
    EXPECT_TRUE(flat.contains(
        QStringLiteral("%1 %2").arg(QLatin1String(expected.xText), QLatin1String(expected.yText))));

    // The twelve lines after the increments are the grid's rows, row 0 first.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto increments = std::find_if(lines.begin(), lines.end(), [&](const QString& line) {
        return line.contains(QLatin1String(expected.xText));
    });
    ASSERT_NE(increments, lines.end());
    QStringList rowLines;
    // Skips the blank lines of the layout and stops at twelve, before the footer's text could be
    // taken for a row.
    for (auto it = increments + 1; it != lines.end() && rowLines.size() < 12; ++it) {
        if (!it->trimmed().isEmpty()) rowLines << it->simplified();
    }
    ASSERT_EQ(rowLines.size(), 12);
    for (int row = 0; row < 12; ++row) {
        QStringList cells;
        // Cell texts such as " $786.70" start with a space, so the expected row goes through the
        // same flattening as the page's line.
        for (int column = 0; column < 8; ++column) cells << source.ShownCell(column, row);
        EXPECT_EQ(rowLines[row], Words(cells.join(QLatin1Char(' '))).join(QLatin1Char(' ')))
            << "row " << row;
    }

    EXPECT_TRUE(flat.contains(QLatin1String("Tarnquist, 1.6.14")));
    EXPECT_TRUE(flat.contains(QLatin1String("Printed at 1/11/00 2:30:00 PM UTC")));
    EXPECT_TRUE(flat.contains(QLatin1String("www.pellmarrow.example")));
    // The note is printed as two labels with double spaces after "NOTE:" and between its
    // sentences; the flattened text reads as one passage with single spaces.
    EXPECT_TRUE(flat.contains(QLatin1String(
        "NOTE: While effort was made to ensure the accuracy of these calculations, there is NO "
        "WARRANTY, expressed or implied, for the accuracy or applicability of this information to "
        "your particular financial situation. Please consult your own qualified advisor before "
        "making financial decisions.")));
    // Nothing follows the footer's second NOTE line.
    EXPECT_TRUE(flat.endsWith(QLatin1String("making financial decisions."))) << flat.toStdString();

    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    // The newline in the pattern makes sure that nothing follows the document name in the title.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+of Results\\n"))));
    // Letter paper, 8.5 by 11 inches, at 72 points per inch.
    EXPECT_TRUE(info.contains(QLatin1String("612 x 792 pts (letter)"))) << info.toStdString();
}

// Names the runs Mode0 to Mode3 after the mode, so that a filter or a failure tells the mode
// directly.
INSTANTIATE_TEST_SUITE_P(EveryMode, ChartPdfTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                             return "Mode" + std::to_string(info.param.mode);
                         });

}  // namespace
