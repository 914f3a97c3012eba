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
    page->push_back(TextElement(QStringLiteral("loan"),
                                QRectF(kPageLeft, kPageTop + 56, kPageWidth, 18),
                                ScheduleLoanText(schedule, rs), PageFont(13)));
    page->push_back(TextElement(QStringLiteral("plan"),
                                QRectF(kPageLeft, kPageTop + 76, kPageWidth, 16),
                                FieldsOnOneLine(PlanFields(plan, rs)), PageFont(11)));
    page->push_back(DrawingElement(QStringLiteral("balanceChart"),
                                   QRectF(kPageLeft, kPageTop + 96, kPageWidth, kChartHeight),
                                   [planned, rs](QPainter& painter, const QRectF& rect) {
                                       DrawBalanceChart(painter, rect, planned, rs);
                                   }));
    double y = AddTableHeader(*page, kPageTop + 96 + kChartHeight + 16, dated);
    for (const ScheduleTableRow& row : ScheduleTableRows(schedule, yearly, rs, kWording)) {
        if (y + kRowHeight > bottom) {
            pages.emplace_back();
            page = &pages.back();
            y = AddTableHeader(*page, kPageTop, dated);
        }
        y += AddTableLine(*page, y, row.cells, row.subtotal);
    }

    const QString totals = FieldsOnOneLine(ScheduleTotalFields(schedule, rs, kWording));
    const QString payoff = FieldsOnOneLine(PayoffFields(planned, rs, kWording));
    const QString note = ScheduleTotalNote(schedule, loan, rs);
    const double closingHeight = 8 + 2 * kRowHeight + (note.isEmpty() ? 0 : 2 * kRowHeight + 4);
    if (y + closingHeight > bottom) {
        pages.emplace_back();
        page = &pages.back();
        y = kPageTop;
    }
    page->push_back(RuleElement(y));
    y += 8;
    page->push_back(TextElement(QStringLiteral("totals"),
                                QRectF(kPageLeft, y, kPageWidth, kRowHeight), totals,
                                PageFont(11, true)));
    y += kRowHeight;
    page->push_back(TextElement(QStringLiteral("payoff"),
                                QRectF(kPageLeft, y, kPageWidth, kRowHeight), payoff,
                                PageFont(11, true)));
    y += kRowHeight + 4;
    if (!note.isEmpty()) {
        page->push_back(
            DrawingElement(QStringLiteral("note"), QRectF(kPageLeft, y, kPageWidth, 2 * kRowHeight),
                           [note](QPainter& painter, const QRectF& rect) {
                               painter.setFont(PageFont(11));
                               painter.setPen(Qt::black);
                               painter.drawText(rect, Qt::TextWordWrap | Qt::AlignLeft, note);
                           }));
    }
    for (ChartPage& each : pages) chart.AddPageFooter(each);
    return pages;
}
