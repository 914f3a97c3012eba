#include "update/QtUpdatePrompter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "update/ReadMe.h"

namespace {

QStringList SaveFilters() {
    return {QCoreApplication::translate("QtUpdatePrompter", "Application (*.EXE)"),
            QCoreApplication::translate("QtUpdatePrompter", "Zipped File (*.ZIP)"),
            QCoreApplication::translate("QtUpdatePrompter", "All Files (*.*)")};
}

QString ExtensionOf(int filterIndex) {
    return QString::fromStdString(
        std::string(update::DefaultExtension(static_cast<update::SaveFilter>(filterIndex))));
}

}  // namespace

QMessageBox::StandardButton QtUpdatePrompter::Message(QMessageBox::Icon icon,
                                                      const QString& caption, const QString& text,
                                                      QMessageBox::StandardButtons buttons) {
    // Over the window the user is working in (the wizard) and modal to it alone, so
    // that the help window stays usable.
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    if (box.parentWidget() != nullptr) box.setWindowModality(Qt::WindowModal);
    // The texts carry versions and reasons from the server, never markup to draw.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return box.standardButton(box.clickedButton());
}

std::optional<UpdatePrompter::SaveChoice> QtUpdatePrompter::ChooseSaveFile(
    const QString& proposedName, bool confirmOverwrite) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();

    QFileDialog dialog(nullptr, QString(), folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(SaveFilters());
    dialog.selectFile(proposedName);
    // The dialog itself appends the filter's extension, so that replacing an
    // existing file is confirmed under the name that is really written.
    dialog.setDefaultSuffix(ExtensionOf(0));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         dialog.setDefaultSuffix(ExtensionOf(int(SaveFilters().indexOf(filter))));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const int filterIndex = int(SaveFilters().indexOf(dialog.selectedNameFilter()));
    return SaveChoice{dialog.selectedFiles().constFirst(),
                      static_cast<update::SaveFilter>(qMax(0, filterIndex))};
}

void QtUpdatePrompter::ShowReadMe(const QString& text, const QFont& font) {
    TReadMe window(text, font);
    window.exec();
}
