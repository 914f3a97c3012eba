#pragma once

#include <QStyledItemDelegate>

class SpreadGrid;

// Draws the cells of a SpreadGrid: header cells raised in the button colour, body
// cells in the grid's column, row or selection colours, every text centred
// across and two pixels below the top of its cell.
class SpreadCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kTextTop = 2;

    explicit SpreadCellDelegate(SpreadGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    SpreadGrid* FGrid;
};
