/*
 * Lets the user pick a file, then writes CSV text to it, turning a save failure into a warning and
 * a false result. The two steps are separate, so a path can also be written without the dialog.
 */
#include "ui/ExportFile.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStandardPaths>

#include "export/SaveFile.h"
#include "ui/InformationBox.h"

QString AskExportPath(QWidget* parent, const QString& title, const QString& suggestedName) {
    QFileDialog dialog(
        parent, title, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QCoreApplication::translate("ExportFile", "CSV files (*.csv);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets one: "offers" becomes "offers.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(suggestedName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().constFirst() : QString();
}

bool ExportCsv(const QString& path, const std::string& csv, const QString& what) {
    try {
        // The view copies nothing and takes its length from the string, so csv must outlive the
        // call.
        exporting::SaveFile(path, QByteArrayView(csv.data(), static_cast<qsizetype>(csv.size())));
    } catch (const exporting::SaveError& error) {
        ShowWarning(QCoreApplication::translate("ExportFile", "%1 was not exported:\n%2")
                        .arg(what, QString::fromStdString(error.what())));
        return false;
    }
    return true;
}
