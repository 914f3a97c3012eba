#include "ui/InformationBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <utility>

#include "ui/FreshModal.h"

namespace {

InformationHook& Hook() {
    static InformationHook hook;
    return hook;
}

std::unique_ptr<QMessageBox> MakeBox(QMessageBox::Icon icon, const QString& caption,
                                     const QString& text) {
    auto box = std::make_unique<QMessageBox>(icon, caption, text, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    return box;
}

void Show(const QString& text, std::unique_ptr<QMessageBox> (*make)(const QString&)) {
    if (Hook()) {
        Hook()(text);
        return;
    }
    const QPointer<QWidget> previous = QApplication::activeWindow();
    const auto box = make(text);
    OwnByActiveWindow(*box);
    box->exec();
    // Give the window that was active back its activation before the caller goes
    // on, so that whatever the caller focuses next is not undone by a late
    // activation of that window.
    if (previous != nullptr && previous->isVisible()) QApplication::setActiveWindow(previous);
}

}  // namespace

std::unique_ptr<QMessageBox> MakeInformationBox(const QString& text) {
    return MakeBox(QMessageBox::Information,
                   QCoreApplication::translate("InformationBox", "Information"), text);
}

std::unique_ptr<QMessageBox> MakeWarningBox(const QString& text) {
    return MakeBox(QMessageBox::Warning, QCoreApplication::translate("InformationBox", "Warning"),
                   text);
}

void ShowInformation(const QString& text) {
    Show(text, MakeInformationBox);
}

void ShowWarning(const QString& text) {
    Show(text, MakeWarningBox);
}

InformationHook SetInformationHook(InformationHook hook) {
    return std::exchange(Hook(), std::move(hook));
}
