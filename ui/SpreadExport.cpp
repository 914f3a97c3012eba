#include "ui/SpreadExport.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "export/SpreadCsv.h"
#include "ui/ExportFile.h"
#include "ui/Main.h"
#include "widgets/ErrorHook.h"
#include "widgets/SpreadGrid.h"

namespace {

QString HtmlTable(const exporting::GridTexts& grid) {
    QString html = QStringLiteral("<table border=\"1\">\n");
    for (int row = 0; row < engine::kRows; ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < engine::kColumns; ++column) {
            const QString tag =
                column == 0 || row == 0 ? QStringLiteral("th") : QStringLiteral("td");
            const QString text =
                QString::fromStdString(exporting::Trimmed(grid[row][column])).toHtmlEscaped();
            html += QStringLiteral("<%1>%2</%1>").arg(tag, text);
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

}  // namespace

SpreadExport::SpreadExport(TfrmMain& window, SpreadGrid& grid, QMenu& fileMenu, QAction& printItem,
                           QMenu& contextMenu)
    : QObject(&window), FWindow(window), FGrid(grid), FContextMenu(contextMenu) {
    mnuGridCopySpread = new QAction(tr("&Copy Spread"), &grid);
    mnuGridCopySpread->setObjectName(QStringLiteral("mnuGridCopySpread"));
    mnuGridCopySpread->setShortcut(QKeySequence::Copy);
    mnuGridCopySpread->setShortcutContext(Qt::WidgetShortcut);
    grid.addAction(mnuGridCopySpread);
    connect(mnuGridCopySpread, &QAction::triggered, this,
            window.SpreadCommand(this, &SpreadExport::CopySpread));

    mnuFileExportSpread = new QAction(tr("&Export Spread..."), &fileMenu);
    mnuFileExportSpread->setObjectName(QStringLiteral("mnuFileExportSpread"));
    mnuFileExportSpread->setStatusTip(tr(" Save the grid as a CSV file"));
    fileMenu.insertAction(&printItem, mnuFileExportSpread);
    connect(mnuFileExportSpread, &QAction::triggered, this,
            window.SpreadCommand(this, &SpreadExport::ExportSpread));

    // The same copy for the keyboard anywhere in the window.
    mnuFileCopySpread = new QAction(tr("&Copy Spread"), &fileMenu);
    mnuFileCopySpread->setObjectName(QStringLiteral("mnuFileCopySpread"));
    mnuFileCopySpread->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    mnuFileCopySpread->setStatusTip(
        tr(" Copy the whole grid to the clipboard, for a spreadsheet or a word processor"));
    fileMenu.insertAction(&printItem, mnuFileCopySpread);
    connect(mnuFileCopySpread, &QAction::triggered, this,
            window.SpreadCommand(this, &SpreadExport::CopySpread));

    for (QAction* action : {mnuGridCopySpread, mnuFileExportSpread, mnuFileCopySpread}) {
        action->setEnabled(printItem.isEnabled());
        connect(&printItem, &QAction::enabledChanged, action, &QAction::setEnabled);
    }

    grid.installEventFilter(this);
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&grid, &QWidget::customContextMenuRequested, this,
            widgets::Guarded(this, &SpreadExport::ShowGridMenu));
}

// While the action is disabled the grid's own Ctrl+C would copy the current
// cell, which may be half written.
bool SpreadExport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event) == QKeySequence::Copy)
        return true;
    return QObject::eventFilter(watched, event);
}

// The grid of the window's last spread: what the grid shows while the
// commands are offered.
exporting::GridTexts SpreadExport::Grid() const {
    return exporting::ShownGrid(FWindow.LastSpread(), FWindow.Regional());
}

void SpreadExport::CopySpread() {
    if (!mnuFileCopySpread->isEnabled()) return;
    const exporting::GridTexts grid = Grid();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(exporting::TabSeparatedRows(grid)));
    data->setHtml(HtmlTable(grid));
    QGuiApplication::clipboard()->setMimeData(data);
}

void SpreadExport::ExportSpread() {
    const QString path = AskExportPath(&FWindow, tr("Export Spread"), tr("spread.csv"));
    if (!path.isEmpty()) ExportSpreadTo(path);
}

bool SpreadExport::ExportSpreadTo(const QString& path) {
    return ExportCsv(path, exporting::SpreadCsv(FWindow.LastSpread()), tr("The spread"));
}

// The grid's items stay on the window's menu only while it shows for the grid.
void SpreadExport::AddGridItems(QMenu& menu) {
    QAction* separator = menu.addSeparator();
    const QList<QAction*> items = FGrid.actions();
    menu.addActions(items);
    connect(
        &menu, &QMenu::aboutToHide, this,
        [&menu, separator, items] {
            for (QAction* item : items) menu.removeAction(item);
            menu.removeAction(separator);
            separator->deleteLater();
        },
        Qt::SingleShotConnection);
}

// The window pops its menu up itself, noting the cell under it for the items
// that act on that cell.
void SpreadExport::ShowGridMenu(const QPoint& position) {
    AddGridItems(FContextMenu);
    const QPoint global = FGrid.viewport()->mapToGlobal(position);
    QContextMenuEvent request(QContextMenuEvent::Mouse, FWindow.mapFromGlobal(global), global);
    QCoreApplication::sendEvent(&FWindow, &request);
}
