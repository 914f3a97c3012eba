#include "widgets/SpreadCellDelegate.h"

#include <QPainter>

#include "widgets/SpreadGrid.h"

SpreadCellDelegate::SpreadCellDelegate(SpreadGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

void SpreadCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const int column = index.column();
    const int row = index.row();
    const QRect cell = option.rect;
    const QPalette& palette = FGrid->palette();
    painter->save();
    if (FGrid->IsFixed(column, row)) {
        painter->fillRect(cell, palette.color(QPalette::Button));
        painter->setPen(palette.color(QPalette::Light));
        painter->drawLine(cell.topLeft(), cell.topRight());
        painter->drawLine(cell.topLeft(), cell.bottomLeft());
        painter->setPen(palette.color(QPalette::Mid));
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        painter->drawLine(cell.topRight(), cell.bottomRight());
        painter->setPen(palette.color(QPalette::ButtonText));
    } else {
        painter->fillRect(cell, FGrid->CellColor(column, row));
        painter->setPen(FGrid->CellTextColor(column, row));
    }
    // Placed by hand: a rectangle with alignment flags would lay the text out anew.
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFontMetrics metrics(option.font);
    painter->setFont(option.font);
    painter->drawText(QPoint(cell.left() + (cell.width() - metrics.horizontalAdvance(text)) / 2,
                             cell.top() + kTextTop + metrics.ascent()),
                      text);
    painter->restore();
}
