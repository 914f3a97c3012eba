#pragma once

#include <QObject>
#include <QString>

#include "export/SpreadTexts.h"

class QAction;
class QMenu;
class QPoint;
class SpreadGrid;
class TfrmMain;

// The ways the spread leaves the main window: "Copy Spread" on the grid's
// context menu, Ctrl+C in the grid and File > "Copy Spread" (Ctrl+Shift+C)
// put the grid on the clipboard, File >
// "Export Spread..." writes it to a CSV file. Both are offered only while
// printing is, as the grid may be half written after an error.
//
// The grid's context menu is the window's, with the actions added to the grid
// (QWidget::addAction) below its own items while it shows there.
class SpreadExport : public QObject {
    Q_OBJECT

public:
    // The window's grid, its File menu with its Print item (the export item goes
    // above it and is enabled with it) and its context menu.
    SpreadExport(TfrmMain& window, SpreadGrid& grid, QMenu& fileMenu, QAction& printItem,
                 QMenu& contextMenu);

    QAction* mnuGridCopySpread = nullptr;
    QAction* mnuFileExportSpread = nullptr;
    QAction* mnuFileCopySpread = nullptr;

    // The tab-separated texts and an HTML table of the grid, on the clipboard.
    void CopySpread();
    // Asks for a file and exports the spread to it.
    void ExportSpread();
    // Writes the spread to `path`; when that fails, says why and keeps any
    // file already there. Returns whether it was written.
    bool ExportSpreadTo(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    exporting::GridTexts Grid() const;
    void ShowGridMenu(const QPoint& position);
    void AddGridItems(QMenu& menu);

    TfrmMain& FWindow;
    SpreadGrid& FGrid;
    QMenu& FContextMenu;
};
