#pragma once

#include <QString>
#include <string>

class QWidget;

// The file a window's export writes: the save dialog, opening in the documents
// folder on `suggestedName`, and the writing. Empty when the user cancels.
QString AskExportPath(QWidget* parent, const QString& title, const QString& suggestedName);

// Writes `csv` to `path`; when that fails, says that `what` ("The spread") was
// not exported and why, and keeps any file already there. Returns whether it
// was written.
bool ExportCsv(const QString& path, const std::string& csv, const QString& what);
