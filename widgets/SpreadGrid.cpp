#include "widgets/SpreadGrid.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "widgets/SpreadCellDelegate.h"

namespace {
// Qt counts the grid line inside a row or column.
constexpr int kGridLine = 1;
}  // namespace

SpreadGrid::SpreadGrid(int columns, int rows, QWidget* parent)
    : QTableWidget(parent),
      FSelectedColor(palette().color(QPalette::Highlight)),
      FSelectedTextColor(palette().color(QPalette::HighlightedText)) {
    // Hidden before there are sections: a visible header measures every section's
    // number as the sections are made (3 M instructions at start-up).
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setColumnCount(columns);
    setRowCount(rows);
    // Row 0 and column 0 are the grid's own headers; without empty labels the
    // hidden Qt headers would read their section numbers to a screen reader.
    setHorizontalHeaderLabels(QStringList(columns, QString()));
    setVerticalHeaderLabels(QStringList(rows, QString()));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth + kGridLine);
    verticalHeader()->setDefaultSectionSize(kDefaultRowHeight + kGridLine);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setItemDelegate(new SpreadCellDelegate(this));
    viewport()->setMouseTracking(true);
    FillItems();
    connect(this, &QTableWidget::currentCellChanged, this, [this] {
        if (!FSelecting) emit Click();
    });
}

void SpreadGrid::FillItems() {
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (item(row, column) == nullptr) setItem(row, column, new QTableWidgetItem);
}

QString SpreadGrid::Cell(int column, int row) const {
    return item(row, column)->text();
}

void SpreadGrid::SetCell(int column, int row, const QString& text) {
    item(row, column)->setText(text);
}

void SpreadGrid::SetRowCount(int rows) {
    setRowCount(rows);
    FillItems();
}

void SpreadGrid::SetColumnWidth(int column, int width) {
    setColumnWidth(column, width + kGridLine);
}

void SpreadGrid::SelectCell(int column, int row) {
    FSelecting = true;
    setCurrentCell(row, column);
    FSelecting = false;
    viewport()->update();
}

void SpreadGrid::SetColumnColor(int column, const QColor& color) {
    FColumnColors[column] = color;
    viewport()->update();
}

void SpreadGrid::SetRowColor(int row, const QColor& color) {
    FRowColors[row] = color;
    viewport()->update();
}

void SpreadGrid::SetSelectedTextColor(const QColor& color) {
    FSelectedTextColor = color;
    viewport()->update();
}

void SpreadGrid::SetSelectedColor(const QColor& color) {
    FSelectedColor = color;
    viewport()->update();
}

bool SpreadGrid::IsSelected(int column, int row) const {
    return column == currentColumn() && row == currentRow();
}

QColor SpreadGrid::CellColor(int column, int row) const {
    if (IsSelected(column, row)) return FSelectedColor;
    if (const auto found = FColumnColors.find(column); found != FColumnColors.end())
        return found->second;
    if (const auto found = FRowColors.find(row); found != FRowColors.end()) return found->second;
    return palette().color(QPalette::Base);
}

QColor SpreadGrid::CellTextColor(int column, int row) const {
    if (IsSelected(column, row)) return FSelectedTextColor;
    // A cell on a colour of its own keeps black text whatever the desktop's
    // palette, which may give light text for dark cells.
    if (FColumnColors.count(column) > 0 || FRowColors.count(row) > 0) return Qt::black;
    return palette().color(QPalette::Text);
}

// The grid's tooltip is its own hint, wherever the mouse rests on it.
bool SpreadGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), toolTip(), viewport());
        return true;
    }
    return QTableWidget::viewportEvent(event);
}

void SpreadGrid::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove();
    QTableWidget::mouseMoveEvent(event);
}

QPoint SpreadGrid::CellAt(const QPoint& globalPos) const {
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(globalPos));
    return index.isValid() ? QPoint(index.column(), index.row()) : QPoint(-1, -1);
}

void SpreadGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit OpenCell(currentColumn(), currentRow());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// The first click has already sprung the selection back to the centre, so the
// cell is the one under the mouse, not the current one.
void SpreadGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) emit OpenCell(index.column(), index.row());
}
