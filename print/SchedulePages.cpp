#include "print/SchedulePages.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <array>

#include "export/ScheduleTable.h"
#include "print/BalanceChart.h"
#include "print/PageElements.h"

namespace {

// The paper speaks the user's language.
constexpr exporting::Wording kWording = exporting::Wording::Translated;
constexpr double kRowHeight = 16;
constexpr double kChartHeight = 270;
// Month, Date, Payment, Extra, Interest, Principal, Balance, Cumulative Interest;
// without dates, Month takes the Date column's width.
constexpr std::array<double, 8> kColumnWidths = {45, 75, 85, 80, 85, 95, 110, 120};

// One line of the table; returns the height it takes.
double AddTableLine(ChartPage& page, double y, const QStringList& cells, bool bold) {
    const QFont font = PageFont(11, bold);
    const bool dated = cells.size() == static_cast<qsizetype>(kColumnWidths.size());
    double x = kPageLeft;
    for (int c = 0; c < cells.size(); ++c) {
        const std::size_t at = static_cast<std::size_t>(dated || c == 0 ? c : c + 1);
        const double width = kColumnWidths[at] + (!dated && c == 0 ? kColumnWidths[1] : 0);
        page.push_back(TextElement(QStringLiteral("cell"),
                                   QRectF(x, y + 1, width - 6, kRowHeight - 2), cells[c], font,
                                   c == 0 ? Qt::AlignLeft : Qt::AlignRight));
        x += width;
    }
    return kRowHeight;
}

struct PageText {
    QString name;
    QString text;
    QFont font;
};

// The texts one under another from `y`, each on as many lines as it needs,
// those without text left out; `y` ends under the last.
std::vector<ChartElement> WrappedLines(const std::vector<PageText>& texts, double& y) {
    std::vector<ChartElement> lines;
    for (const PageText& text : texts) {
        if (text.text.isEmpty()) continue;
        lines.push_back(WrappedTextElement(text.name, kPageLeft, y, kPageWidth, text.text, text.font));
        y += lines.back().rect.height() + 4;
    }
    return lines;
}

double AddTableHeader(ChartPage& page, double y, bool dated) {
    y += AddTableLine(page, y, ScheduleTableHeader(dated, kWording), true);
    page.push_back(RuleElement(y - 2));
    return y + 4;
}

}  // namespace

QString ScheduleTitle() {
    return QCoreApplication::translate("SchedulePages", "Repayment Schedule");
}

std::vector<ChartPage> SchedulePages(const engine::PlannedSchedule& planned,
                                     const engine::ExtraPlan& plan, const engine::SpreadLoan& loan,
                                     bool yearly, const engine::RegionalSettings& rs,
                                     TQRPaymentChart& chart) {
    const engine::Schedule& schedule = planned.schedule;
    const bool dated = plan.firstPayment.has_value();
    const double bottom = chart.FooterTop() - 8;
    std::vector<ChartPage> pages(1);
    ChartPage* page = &pages.back();
    page->push_back(TextElement(QStringLiteral("title"), QRectF(kPageLeft, kPageTop, 520, 32),
                                ScheduleTitle(), PageFont(27, true)));
    page->push_back(RuleElement(kPageTop + 44));
    // The header lines take as many lines as they need; everything under them moves down.
    double y = kPageTop + 56;
    for (ChartElement& line : WrappedLines({{QStringLiteral("loan"), ScheduleLoanText(schedule, rs),
                                             PageFont(13)},
                                            {QStringLiteral("plan"),
                                             FieldsOnOneLine(PlanFields(plan, rs)), PageFont(11)}},
                                           y))
        page->push_back(std::move(line));
    page->push_back(DrawingElement(QStringLiteral("balanceChart"),
                                   QRectF(kPageLeft, y, kPageWidth, kChartHeight),
                                   [planned, rs](QPainter& painter, const QRectF& rect) {
                                       DrawBalanceChart(painter, rect, planned, rs);
                                   }));
    y = AddTableHeader(*page, y + kChartHeight + 16, dated);
    for (const ScheduleTableRow& row : ScheduleTableRows(schedule, yearly, rs, kWording)) {
        if (y + kRowHeight > bottom) {
            pages.emplace_back();
            page = &pages.back();
            y = AddTableHeader(*page, kPageTop, dated);
        }
        y += AddTableLine(*page, y, row.cells, row.subtotal);
    }

    double closingTop = 8;
    std::vector<ChartElement> closing = WrappedLines(
        {{QStringLiteral("totals"), FieldsOnOneLine(ScheduleTotalFields(schedule, rs, kWording)),
          PageFont(11, true)},
         {QStringLiteral("payoff"), FieldsOnOneLine(PayoffFields(planned, rs, kWording)),
          PageFont(11, true)},
         {QStringLiteral("note"), ScheduleTotalNote(schedule, loan, rs), PageFont(11)}},
        closingTop);
    if (y + closingTop > bottom) {
        pages.emplace_back();
        page = &pages.back();
        y = kPageTop;
    }
    page->push_back(RuleElement(y));
    for (ChartElement& line : closing) {
        line.rect.translate(0, y);
        page->push_back(std::move(line));
    }
    for (ChartPage& each : pages) chart.AddPageFooter(each);
    return pages;
}
