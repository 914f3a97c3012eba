// The printer module: the one place that uses Qt's print support.
#include <QBuffer>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QObject>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <type_traits>

#include "export/SaveFile.h"
#include "print/PagePrinter.h"

namespace {

QString PrinterFailure(const QPrinter& printer) {
    return QObject::tr("The chart could not be printed on the printer %1.")
        .arg(printer.printerName());
}

QString FileFailure(const QString& file, const QString& reason) {
    return QObject::tr("The chart could not be written to the file\n%1:\n%2.").arg(file, reason);
}

// Returns whether the painter could start on the device.
bool DrawPages(QPagedPaintDevice& device, int pageCount,
               const std::function<void(QPainter&, int)>& drawPage) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double scale = device.logicalDpiX() / 96.0;
    painter.scale(scale, scale);
    for (int pageNumber = 1; pageNumber <= pageCount; ++pageNumber) {
        if (pageNumber > 1) device.newPage();
        drawPage(painter, pageNumber);
    }
    return painter.end();
}

class QtPagePrinter : public PagePrinter {
public:
    explicit QtPagePrinter(const QString& documentName) : FPrinter(QPrinter::HighResolution) {
        FPrinter.setFullPage(true);
        FPrinter.setPageOrientation(QPageLayout::Portrait);
        FPrinter.setDocName(documentName);
    }

    QPrinter& Printer() override { return FPrinter; }

    bool RunSetupDialog(QWidget* parent, const QString& suggestedFile) override {
        QPrintDialog dialog(&FPrinter, parent);
        dialog.setWindowTitle(QObject::tr("Print Setup"));
        // Blocks the window it was opened from only, so the help window stays usable.
        if (parent != nullptr) dialog.setWindowModality(Qt::WindowModal);
        // The dialog chooses the printer; it prints nothing, so its button does not say "Print".
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
            if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
                accept->setText(QStringLiteral("OK"));
        // Qt fills in a file named after the document in the home folder as it
        // shows the dialog; the suggestion replaces it once it shows.
        if (FPrinter.outputFileName().isEmpty())
            QTimer::singleShot(0, &dialog, [&dialog, suggestedFile] {
                if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
                    file->setText(suggestedFile);
            });
        return dialog.exec() == QDialog::Accepted;
    }

    void SetPortrait() override { FPrinter.setPageOrientation(QPageLayout::Portrait); }

    QSizeF PaperSize() const override { return FPrinter.pageLayout().fullRectPixels(96).size(); }

    bool HasOutput() const override {
        return (FPrinter.outputFormat() == QPrinter::NativeFormat && FPrinter.isValid()) ||
               !FPrinter.outputFileName().isEmpty();
    }

    void SetOutputFileName(const QString& fileName) override {
        FPrinter.setOutputFileName(fileName);
    }

    QString Print(const QString& documentName, int pageCount,
                  const std::function<void(QPainter&, int)>& drawPage) override {
        FPrinter.setDocName(documentName);
        FPrinter.setCopyCount(1);
        const QString file = FPrinter.outputFileName();
        if (file.isEmpty())
            return DrawPages(FPrinter, pageCount, drawPage) ? QString() : PrinterFailure(FPrinter);
        return PrintToFile(file, documentName, pageCount, drawPage);
    }

private:
    // The printer's own file output writes over the old file and cannot tell
    // when a write fails, so the document is made in memory with the printer's
    // page and resolution, and saved so that a failure keeps the old file.
    QString PrintToFile(const QString& file, const QString& documentName, int pageCount,
                        const std::function<void(QPainter&, int)>& drawPage) {
        QBuffer document;
        document.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&document);
            QPageLayout layout = FPrinter.pageLayout();
            if (FPrinter.fullPage()) layout.setMode(QPageLayout::FullPageMode);
            writer.setPageLayout(layout);
            writer.setResolution(FPrinter.resolution());
            writer.setTitle(documentName);
            writer.setCreator(FPrinter.creator());
            if (!DrawPages(writer, pageCount, drawPage))
                return FileFailure(file, QObject::tr("the page could not be drawn"));
        }
        try {
            exporting::SaveFile(file, document.data());
        } catch (const exporting::SaveError& error) {
            return FileFailure(file, error.Reason());
        }
        return {};
    }

    QPrinter FPrinter;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) PagePrinter* tarnquist_create_page_printer(
    const QString& documentName) {
    return new QtPagePrinter(documentName);
}

static_assert(std::is_same_v<decltype(&tarnquist_create_page_printer), PagePrinterFactory>);
