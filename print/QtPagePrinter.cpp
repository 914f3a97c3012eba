// The printer module: the one place that uses Qt's print support.
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QObject>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <type_traits>

#include "print/PagePrinter.h"

namespace {

// Why a file cannot be written, or an empty text when it can.
QString FileFailureReason(const QString& fileName) {
    const bool existed = QFile::exists(fileName);
    QFile file(fileName);
    if (file.open(QIODevice::Append)) {
        file.close();
        if (!existed) file.remove();
        return {};
    }
    return file.errorString();
}

QString PrintFailure(const QPrinter& printer) {
    const QString file = printer.outputFileName();
    if (file.isEmpty())
        return QObject::tr("The chart could not be printed on the printer %1.")
            .arg(printer.printerName());
    const QString reason = FileFailureReason(file);
    return reason.isEmpty()
               ? QObject::tr("The chart could not be written to the file\n%1.").arg(file)
               : QObject::tr("The chart could not be written to the file\n%1:\n%2.")
                     .arg(file, reason);
}

class QtPagePrinter : public PagePrinter {
public:
    explicit QtPagePrinter(const QString& documentName) : printer_(QPrinter::HighResolution) {
        printer_.setFullPage(true);
        printer_.setPageOrientation(QPageLayout::Portrait);
        printer_.setDocName(documentName);
    }

    QPrinter& Printer() override { return printer_; }

    bool RunSetupDialog(QWidget* parent, const QString& suggestedFile) override {
        QPrintDialog dialog(&printer_, parent);
        dialog.setWindowTitle(QObject::tr("Print Setup"));
        // Blocks the window it was opened from only, so the help window stays usable.
        if (parent != nullptr) dialog.setWindowModality(Qt::WindowModal);
        // The dialog chooses the printer; it prints nothing, so its button does not say "Print".
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
            if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
                accept->setText(QStringLiteral("OK"));
        // Qt fills in a file named after the document in the home folder as it
        // shows the dialog; the suggestion replaces it once it shows.
        if (printer_.outputFileName().isEmpty())
            QTimer::singleShot(0, &dialog, [&dialog, suggestedFile] {
                if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
                    file->setText(suggestedFile);
            });
        return dialog.exec() == QDialog::Accepted;
    }

    void SetPortrait() override { printer_.setPageOrientation(QPageLayout::Portrait); }

    QSizeF PaperSize() const override { return printer_.pageLayout().fullRectPixels(96).size(); }

    bool HasOutput() const override {
        return (printer_.outputFormat() == QPrinter::NativeFormat && printer_.isValid()) ||
               !printer_.outputFileName().isEmpty();
    }

    void SetOutputFileName(const QString& fileName) override {
        printer_.setOutputFileName(fileName);
    }

    QString Print(const QString& documentName, int pageCount,
                  const std::function<void(QPainter&, int)>& drawPage) override {
        printer_.setDocName(documentName);
        printer_.setCopyCount(1);
        QPainter painter;
        if (!painter.begin(&printer_)) return PrintFailure(printer_);
        const double scale = printer_.resolution() / 96.0;
        painter.scale(scale, scale);
        for (int pageNumber = 1; pageNumber <= pageCount; ++pageNumber) {
            if (pageNumber > 1) printer_.newPage();
            drawPage(painter, pageNumber);
        }
        return painter.end() ? QString() : PrintFailure(printer_);
    }

private:
    QPrinter printer_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) PagePrinter* tarnquist_create_page_printer(
    const QString& documentName) {
    return new QtPagePrinter(documentName);
}

static_assert(std::is_same_v<decltype(&tarnquist_create_page_printer), PagePrinterFactory>);
