// The repayment schedule on paper and its balance chart, in English and in
// German: the PDF read back says whole which loan and which plan made the
// numbers, however many lines that takes, the table follows them, and the
// chart's legend reads whole; at any size the chart's texts stay inside it and
// its year labels apart.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "engine/payoff.h"
#include "export/Regional.h"
#include "export/ScheduleTable.h"
#include "print/BalanceChart.h"
#include "print/ChartAxes.h"
#include "print/SchedulePages.h"

namespace {

QString PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of a text on one line, however the page broke it.
QString Flat(const QString& text) {
    static const QRegularExpression space(QStringLiteral("\\s+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return text.split(space, Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

// A paint device that keeps the texts drawn on it and where they went.
class TextRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        QRectF rect;
    };

    explicit TextRecorder(QSize size) : size(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    std::vector<Text>& Texts() { return engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth: return size.width();
            case PdmHeight: return size.height();
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            case PdmDepth: return 32;
            default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawLines(const QLineF*, int) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            const QFontMetricsF metrics(item.font());
            texts.push_back({item.text(), QRectF(p.x(), p.y() - metrics.ascent(), item.width(),
                                                 metrics.height())});
        }
        Type type() const override { return User; }
        std::vector<Text> texts;
    };

    QSize size;
    mutable Engine engine;
};

struct Language {
    const char* name;
    const char* translation;  // the file beside the tests; none for English
    const char* locale;
};

void PrintTo(const Language& language, std::ostream* os) {
    *os << language.name;
}

class SchedulePrintTest : public testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        if (GetParam().translation != nullptr) {
            ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                        QLatin1String(GetParam().translation)));
            QCoreApplication::installTranslator(&translator);
        }
        chart.Printer().setPageSize(QPageSize(QPageSize::A4));
        chart.SetClock([] { return QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)); });
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    // The pages printed into a PDF file, as the preview's Print sends them.
    QString PrintToPdf(std::vector<ChartPage> pages) {
        const QString path = dir.filePath(QStringLiteral("schedule.pdf"));
        chart.SetPreviewHook([&] {
            chart.Printer().setOutputFileName(path);
            chart.Print();
        });
        chart.PreviewPages(std::move(pages), ScheduleTitle());
        return path;
    }

    QTemporaryDir dir;
    QTranslator translator;
    TQRPaymentChart chart;
};

// A first payment date, an extra from month 13, a one-off and "keep the term":
// the longest plan line there is.
TEST_P(SchedulePrintTest, HeaderLinesWrapWholeAndTheTableFollows) {
    const engine::RegionalSettings rs = RegionalFromLocale(QLocale(GetParam().locale));
    const engine::SpreadLoan loan = engine::PaymentLoan(250000, 6.5, 360);
    engine::ExtraPlan plan;
    plan.firstPayment = engine::Date{std::chrono::year(2026), std::chrono::month(4),
                                     std::chrono::day(15)};
    plan.monthlyExtra = 25000;
    plan.monthlyExtraFrom = 13;
    plan.oneOffs = {{24, 1000000}, {60, 500000}};
    plan.afterOneOff = engine::AfterOneOff::KeepTerm;
    const engine::PlannedSchedule planned =
        engine::MakePlannedSchedule(engine::RoundedLoan(loan), plan);

    const QString text = Flat(
        PdfText(PrintToPdf(SchedulePages(planned, plan, loan, false, rs, chart))));

    const QString loanLine = Flat(ScheduleLoanText(planned.schedule, rs));
    const QString planLine = Flat(FieldsOnOneLine(PlanFields(plan, rs)));
    const QString header = Flat(ScheduleTableHeader(true, exporting::Wording::Translated).join(' '));
    ASSERT_GT(QFontMetricsF(PageFont(11)).horizontalAdvance(planLine), 695)
        << "the plan line must need more than one line";
    const qsizetype loanAt = text.indexOf(loanLine);
    const qsizetype planAt = text.indexOf(planLine);
    EXPECT_GE(loanAt, 0) << loanLine.toStdString() << "\nin\n" << text.toStdString();
    EXPECT_GT(planAt, loanAt) << planLine.toStdString() << "\nin\n" << text.toStdString();
    EXPECT_GT(text.indexOf(header), planAt) << header.toStdString();
    for (const char* legend : {"Cumulative interest", "Balance", "Balance without extras"}) {
        const QString entry = QCoreApplication::translate("BalanceChart", legend);
        EXPECT_TRUE(text.contains(entry)) << entry.toStdString();
    }
}

// From a narrow window to the paper: every text inside the chart, the legend
// whole, the year labels apart.
TEST_P(SchedulePrintTest, TheChartsTextsStayInsideItAndApart) {
    const engine::RegionalSettings rs = RegionalFromLocale(QLocale(GetParam().locale));
    engine::ExtraPlan plan;
    plan.monthlyExtra = 10000;
    const engine::PlannedSchedule planned =
        engine::MakePlannedSchedule(engine::RoundedLoan(engine::PaymentLoan(250000, 6.5, 360)), plan);
    for (const QSize size : {QSize(260, 160), QSize(420, 200), QSize(695, 270), QSize(1200, 500)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        TextRecorder device(size);
        {
            QPainter painter(&device);
            DrawBalanceChart(painter, QRectF(QPointF(0, 0), size), planned, rs);
        }
        QStringList texts;
        std::vector<QRectF> years;
        for (const auto& [text, rect] : device.Texts()) {
            texts << text;
            EXPECT_TRUE(QRectF(QPointF(0, 0), size).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect))
                << text.toStdString();
            bool isNumber = false;
            text.toInt(&isNumber);
            if (isNumber) years.push_back(rect);
        }
        for (const char* legend : {"Cumulative interest", "Balance", "Balance without extras"})
            EXPECT_TRUE(texts.contains(QCoreApplication::translate("BalanceChart", legend)))
                << legend;
        ASSERT_GE(years.size(), 2u);
        std::sort(years.begin(), years.end(),
                  [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
        for (std::size_t i = 1; i < years.size(); ++i)
            EXPECT_LT(years[i - 1].right(), years[i].left()) << "year label " << i;
    }
}

// Marks no closer than their labels are wide, and no more than a dozen.
TEST(YearStep, ThinsTheMarksToWhatFits) {
    struct Case {
        int years;
        double yearWidth;
        double labelWidth;
        int step;
    };
    const Case cases[] = {
        {5, 100, 20, 1},  {12, 40, 20, 1},  {13, 40, 20, 2}, {30, 20, 16, 5},
        {30, 3, 16, 10},  {30, 0.5, 16, 50}, {30, 0.1, 16, 100}, {40, 5, 16, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YearStep(c.years, c.yearWidth, c.labelWidth), c.step)
            << c.years << " years, " << c.yearWidth << " a year";
}

const Language kLanguages[] = {{"English", nullptr, "en_US"},
                               {"German", "tarnquist_de.qm", "de_DE"}};
INSTANTIATE_TEST_SUITE_P(Languages, SchedulePrintTest, testing::ValuesIn(kLanguages));

}  // namespace
