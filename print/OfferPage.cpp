#include "print/OfferPage.h"

#include <QCoreApplication>
#include <QPainter>

#include "print/OfferChart.h"
#include "print/PageElements.h"

namespace {

constexpr double kRowHeight = 30;
constexpr double kTableGap = 14;
constexpr double kLineHeight = 18;
constexpr double kChartHeight = 330;

// The table's header and cells wrap onto two lines in a column of an equal
// share of the page; returns where the table ends.
double AddTable(ChartPage& page, double top, const std::vector<std::vector<std::string>>& rows) {
    double y = top;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double width = kPageWidth / static_cast<double>(rows[r].size());
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const QRectF cell(kPageLeft + width * static_cast<double>(c), y, width - 4, kRowHeight);
            const QString text = QString::fromStdString(rows[r][c]);
            ChartElement element{QStringLiteral("cell"),
                                 ChartElement::Kind::Drawing,
                                 cell,
                                 text,
                                 PageFont(10, r == 0),
                                 {}};
            const Qt::Alignment alignment = c == 0 ? Qt::AlignLeft : Qt::AlignRight;
            element.draw = [text, bold = r == 0, alignment](QPainter& painter, const QRectF& rect) {
                painter.setFont(PageFont(10, bold));
                painter.setPen(Qt::black);
                painter.drawText(rect, Qt::TextWordWrap | Qt::AlignTop | alignment, text);
            };
            page.push_back(element);
        }
        y += r == 0 ? kRowHeight + 4 : kRowHeight * 0.6;
    }
    return y;
}

}  // namespace

QString OfferTitle() {
    return QCoreApplication::translate("OfferPage", "Compare Offers");
}

ChartPage OfferPage(const engine::OfferComparison& comparison, const OfferPageTexts& texts,
                    const engine::RegionalSettings& rs, TQRPaymentChart& chart) {
    ChartPage page;
    page.push_back(TextElement(QStringLiteral("text"), QRectF(kPageLeft, kPageTop, 520, 32),
                               OfferTitle(), PageFont(27, true)));
    page.push_back(RuleElement(kPageTop + 44));
    page.push_back(TextElement(
        QStringLiteral("text"), QRectF(kPageLeft, kPageTop + 56, kPageWidth, 18),
        QCoreApplication::translate("OfferPage", "Cost over a horizon of %1").arg(texts.horizon),
        PageFont(13)));
    const double resultsTop = AddTable(page, kPageTop + 84, texts.inputs) + kTableGap;
    const double cheapestTop = AddTable(page, resultsTop, texts.results) + kTableGap / 2;
    // Up to four offers and their runs: room for the line to wrap once.
    ChartElement cheapest = DrawingElement(
        QStringLiteral("cheapest"), QRectF(kPageLeft, cheapestTop, kPageWidth, 2 * kLineHeight),
        [text = texts.cheapest](QPainter& painter, const QRectF& rect) {
            painter.setFont(PageFont(11, true));
            painter.setPen(Qt::black);
            painter.drawText(rect, Qt::TextWordWrap | Qt::AlignTop | Qt::AlignLeft, text);
        });
    cheapest.text = texts.cheapest;
    page.push_back(cheapest);
    const double chartTop = cheapestTop + 2 * kLineHeight + kTableGap;
    std::vector<std::string> names;
    for (std::size_t r = 1; r < texts.results.size(); ++r)
        names.push_back(texts.results[r].front());
    page.push_back(DrawingElement(QStringLiteral("offerChart"),
                                  QRectF(kPageLeft, chartTop, kPageWidth, kChartHeight),
                                  [comparison, names, rs](QPainter& painter, const QRectF& rect) {
                                      DrawOfferChart(painter, rect, comparison, names, rs);
                                  }));
    chart.AddPageFooter(page);
    return page;
}
