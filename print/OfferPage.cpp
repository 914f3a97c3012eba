#include "print/OfferPage.h"

#include <QPainter>

#include "print/OfferChart.h"

namespace {

// Page units: pixels at 96 per inch, as the payment chart uses.
constexpr double kLeft = 45;
constexpr double kWidth = 695;
constexpr double kTop = 80;
constexpr double kRowHeight = 30;
constexpr double kChartHeight = 330;

ChartElement Text(const QRectF& rect, const QString& text, const QFont& font,
                  Qt::Alignment alignment = Qt::AlignLeft) {
    return {QStringLiteral("text"), ChartElement::Kind::Label, rect, text, font, alignment};
}

// The table's header and cells wrap onto two lines in a column of a ninth of the page.
void AddTable(ChartPage& page, double top, const std::vector<std::vector<std::string>>& rows) {
    double y = top;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double width = kWidth / static_cast<double>(rows[r].size());
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const QRectF cell(kLeft + width * static_cast<double>(c), y, width - 4, kRowHeight);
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
    return QStringLiteral("Compare Offers");
}

ChartPage OfferPage(const engine::OfferComparison& comparison,
                    const std::vector<std::vector<std::string>>& rows, const QString& horizon,
                    const engine::RegionalSettings& rs, TQRPaymentChart& chart) {
    ChartPage page;
    page.push_back(Text(QRectF(kLeft, kTop, 520, 32), OfferTitle(), PageFont(27, true)));
    page.push_back({QStringLiteral("rule"),
                    ChartElement::Kind::Rule,
                    QRectF(kLeft, kTop + 44, kWidth, 4),
                    {},
                    {},
                    {}});
    page.push_back(Text(QRectF(kLeft, kTop + 56, kWidth, 18),
                        QStringLiteral("Cost over a horizon of %1").arg(horizon), PageFont(13)));
    AddTable(page, kTop + 84, rows);
    const double chartTop = kTop + 84 + kRowHeight * (1 + 0.6 * (rows.size() - 1)) + 24;
    std::vector<std::string> names;
    for (std::size_t r = 1; r < rows.size(); ++r) names.push_back(rows[r].front());
    ChartElement costs{QStringLiteral("offerChart"),
                       ChartElement::Kind::Drawing,
                       QRectF(kLeft, chartTop, kWidth, kChartHeight),
                       {},
                       {},
                       {}};
    costs.draw = [comparison, names, rs](QPainter& painter, const QRectF& rect) {
        DrawOfferChart(painter, rect, comparison, names, rs);
    };
    page.push_back(costs);
    chart.AddPageFooter(page);
    return page;
}
