#pragma once

#include <QColor>
#include <QTableWidget>
#include <map>

// A string grid of fixed size whose first row and column are drawn as fixed
// header cells. Columns and rows can carry their own background colour (the
// column's is looked up before the row's), and the selected cell is drawn in its
// own colours, which override both. Nothing in it can be edited, resized or moved.
class SpreadGrid : public QTableWidget {
    Q_OBJECT

public:
    // The cell's own size; the grid line after it is extra.
    static constexpr int kDefaultColumnWidth = 75;
    static constexpr int kDefaultRowHeight = 20;

    SpreadGrid(int columns, int rows, QWidget* parent);

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);
    void SetRowCount(int rows);
    void SetColumnWidth(int column, int width);

    // Selection, addressed (column, row) like the cells.
    void SelectCell(int column, int row);
    int SelectedColumn() const { return currentColumn(); }
    int SelectedRow() const { return currentRow(); }

    void SetColumnColor(int column, const QColor& color);
    void SetRowColor(int row, const QColor& color);
    void SetSelectedTextColor(const QColor& color);
    void SetSelectedColor(const QColor& color);

    bool IsFixed(int column, int row) const { return column == 0 || row == 0; }
    // The background a body cell is drawn with.
    QColor CellColor(int column, int row) const;
    QColor CellTextColor(int column, int row) const;
    // The cell under a point of the screen, as (column, row); (-1, -1) off the cells.
    QPoint CellAt(const QPoint& globalPos) const;

signals:
    // The user moved the selection, by a click or a key.
    void Click();
    void MouseMove();
    // The user asked for what lies behind a cell: a double click on it, or
    // Enter on the selected cell.
    void OpenCell(int column, int row);

protected:
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FillItems();
    bool IsSelected(int column, int row) const;

    std::map<int, QColor> FColumnColors;
    std::map<int, QColor> FRowColors;
    QColor FSelectedColor;
    QColor FSelectedTextColor;
    bool FSelecting = false;
};
