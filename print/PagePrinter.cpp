#include "print/PagePrinter.h"

#include <QCoreApplication>
#include <QLibrary>

#include "print/Qrchart.h"
#include "widgets/ProgramModule.h"

QString PrinterModulePath() {
    return widgets::ProgramModulePath(QStringLiteral("tarnquist_printer"));
}

std::unique_ptr<PagePrinter> LoadPagePrinter(const QString& documentName,
                                             const QString& modulePath) {
    // Not unloaded when this goes: the printer's code lives in it.
    QLibrary module(modulePath);
    const auto create = reinterpret_cast<PagePrinterFactory>(module.resolve(kPagePrinterFactory));
    if (create == nullptr)
        throw PrintError(widgets::ModuleLoadError(module, QCoreApplication::translate(
                                                              "ProgramModule", "printing module"))
                             .toStdString());
    return std::unique_ptr<PagePrinter>(create(documentName));
}
