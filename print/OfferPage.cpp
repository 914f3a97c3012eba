#include "print/OfferPage.h"

#include <QCoreApplication>
#include <QPainter>

#include "print/OfferChart.h"
#include "print/PageElements.h"

namespace {

constexpr double kRowHeight = 30;
constexpr double kChartHeight = 330;

// The table's header and cells wrap onto two lines in a column of a ninth of the page.
void AddTable(ChartPage& page, double top, const std::vector<std::vector<std::string>>& rows) {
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
}

}  // namespace

QString OfferTitle() {
    return QCoreApplication::translate("OfferPage", "Compare Offers");
}

ChartPage OfferPage(const engine::OfferComparison& comparison,
                    const std::vector<std::vector<std::string>>& rows, const QString& horizon,
                    const engine::RegionalSettings& rs, TQRPaymentChart& chart) {
    ChartPage page;
    page.push_back(TextElement(QStringLiteral("text"), QRectF(kPageLeft, kPageTop, 520, 32),
                               OfferTitle(), PageFont(27, true)));
    page.push_back(RuleElement(kPageTop + 44));
    page.push_back(TextElement(
        QStringLiteral("text"), QRectF(kPageLeft, kPageTop + 56, kPageWidth, 18),
        QCoreApplication::translate("OfferPage", "Cost over a horizon of %1").arg(horizon),
        PageFont(13)));
    AddTable(page, kPageTop + 84, rows);
    const double chartTop = kPageTop + 84 + kRowHeight * (1 + 0.6 * (rows.size() - 1)) + 24;
    std::vector<std::string> names;
    for (std::size_t r = 1; r < rows.size(); ++r) names.push_back(rows[r].front());
    page.push_back(DrawingElement(QStringLiteral("offerChart"),
                                  QRectF(kPageLeft, chartTop, kPageWidth, kChartHeight),
                                  [comparison, names, rs](QPainter& painter, const QRectF& rect) {
                                      DrawOfferChart(painter, rect, comparison, names, rs);
                                  }));
    chart.AddPageFooter(page);
    return page;
}
