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

}  // namespace

std::unique_ptr<QMessageBox> MakeInformationBox(const QString& text) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Information, QCoreApplication::translate("InformationBox", "Information"),
        text, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    return box;
}

void ShowInformation(const QString& text) {
    if (Hook()) {
        Hook()(text);
        return;
    }
    const QPointer<QWidget> previous = QApplication::activeWindow();
    const auto box = MakeInformationBox(text);
    OwnByActiveWindow(*box);
    box->exec();
    // Give the window that was active back its activation before the caller goes
    // on, so that whatever the caller focuses next is not undone by a late
    // activation of that window.
    if (previous != nullptr && previous->isVisible()) QApplication::setActiveWindow(previous);
}

InformationHook SetInformationHook(InformationHook hook) {
    return std::exchange(Hook(), std::move(hook));
}
