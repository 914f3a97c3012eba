#pragma once

#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

// The printer the payment chart prints on, as the chart needs it. The Qt printer
// behind it lives in a module beside the program, loaded at the first print or
// printer setup: linking Qt's print support would load and relocate it at every
// start, while most runs never print.
class PagePrinter {
public:
    virtual ~PagePrinter() = default;

    // The Qt printer itself, for code that links Qt's print support (the tests).
    virtual QPrinter& Printer() = 0;
    // The printer setup dialog, offering `suggestedFile` should the user print
    // to a file; false when the user cancels it.
    virtual bool RunSetupDialog(QWidget* parent, const QString& suggestedFile) = 0;
    virtual void SetPortrait() = 0;
    // The whole paper, in page units: pixels at 96 per inch.
    virtual QSizeF PaperSize() const = 0;
    // A printer that can print, or a file to print into.
    virtual bool HasOutput() const = 0;
    virtual void SetOutputFileName(const QString& fileName) = 0;
    // Prints one copy of the pages under the document name, each drawn by
    // `drawPage` on a painter that takes page units. Returns an empty text, or
    // for the user why the pages could not be printed.
    virtual QString Print(
        const QString& documentName, int pageCount,
        const std::function<void(QPainter& painter, int pageNumber)>& drawPage) = 0;
};

// The function the printer module exports; it returns a new high-resolution,
// full-page portrait printer that the caller owns.
inline constexpr char kPagePrinterFactory[] = "tarnquist_create_page_printer";
using PagePrinterFactory = PagePrinter* (*)(const QString& documentName);

// The printer module in the program's folder, named without its platform prefix and suffix.
QString PrinterModulePath();

// A printer from the module. Throws PrintError (see Qrchart.h) when the module
// cannot be loaded.
std::unique_ptr<PagePrinter> LoadPagePrinter(const QString& documentName,
                                             const QString& modulePath = PrinterModulePath());
